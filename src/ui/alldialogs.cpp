// Every dialog family registers its Qt dialogs here, one line each.
#include "filedialogs.h"
#include "guidialoghost.h"
#include "nspacedlg.h"
#include "statusbardlg.h"

namespace vorlane {

void registerAllDialogs(DialogRegistry &registry)
{
    registerStatusBarDialog(registry);
    registerFileDialogs(registry);
    registerNSpaceDialog(registry);
}

} // namespace vorlane
