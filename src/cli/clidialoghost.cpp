/*
 * Fills a dialog from the --answer pairs. It stops at the first field that is missing or rejected
 * and keeps the reason in m_error.
 */
#include "clidialoghost.h"

#include "display/infodialog.h"

namespace vorlane {

bool CliDialogHost::run(DialogValues &values)
{
    if (const auto *info = dynamic_cast<const InformationValues *>(&values)) {
        // It only shows: report what, and close it.
        m_shown = Shown{info->dialogName(), info->caption(), info->shownFields()};
        return false;
    }
    if (m_answers.isEmpty())
        return false;
    // The answers are taken out before they are applied, so a later dialog finds none and is
    // cancelled, even when this one fails.
    const auto answers = std::exchange(m_answers, {});
    for (const auto &[name, value] : answers) {
        if (!values.fieldNames().contains(name)) {
            m_error = QStringLiteral("dialog %1 has no field '%2' (fields: %3)")
                          .arg(values.dialogName(), name, values.fieldNames().join(u", "));
            return false;
        }
        if (!values.setField(name, value)) {
            m_error =
                QStringLiteral("bad value '%1' for %2.%3").arg(value, values.dialogName(), name);
            return false;
        }
    }
    // Fields that are each accepted alone can still be refused together.
    const QString refusal = values.validate();
    if (!refusal.isEmpty()) {
        m_error =
            QStringLiteral("dialog %1 refused the answers: %2").arg(values.dialogName(), refusal);
        return false;
    }
    return true;
}

} // namespace vorlane
