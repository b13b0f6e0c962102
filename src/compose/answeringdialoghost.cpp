#include "answeringdialoghost.h"

#include "core/infodialog.h"

namespace vorlane {

bool AnsweringDialogHost::run(DialogValues &values)
{
    if (const auto *info = dynamic_cast<const InformationValues *>(&values)) {
        // It only shows: report what, and close it.
        m_shown = Shown{info->dialogName(), info->caption(), info->shownFields()};
        return false;
    }
    if (m_answers.isEmpty())
        return false;
    return applyAnswers(values, std::exchange(m_answers, {}), m_error);
}

} // namespace vorlane
