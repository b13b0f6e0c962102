#include "vorlanedoc.h"

#include "core/dialoghost.h"

#include <QFileInfo>

namespace vorlane {

QString CVorlaneDoc::title() const
{
    return path.isEmpty() ? QStringLiteral("無題") : QFileInfo(path).fileName();
}

QString CVorlaneDoc::caption() const
{
    return title() + QStringLiteral(" - vorlane");
}

bool CVorlaneDoc::SaveModified(DialogHost &dialogs, const std::function<bool()> &save) const
{
    if (!modified || noConfirm)
        return true;
    switch (dialogs.askYesNoCancel(QStringLiteral("%1 への変更を保存しますか?").arg(title()))) {
    case DialogHost::Choice::Yes:
        return save();
    case DialogHost::Choice::No:
        return true;
    case DialogHost::Choice::Cancel:
        break;
    }
    return false;
}

void CVorlaneDoc::reset()
{
    path.clear();
    modified = false;
}

} // namespace vorlane
