// Every dialog family registers its Qt dialogs here, one line each.
#include "filedialogs.h"
#include "guidialoghost.h"
#include "lineinsertdialogs.h"
#include "nspacedialogs.h"
#include "statusbardlg.h"
#include "stringtooldialogs.h"

namespace vorlane {

void registerAllDialogs(DialogRegistry &registry)
{
    registerStatusBarDialog(registry);
    registerStringToolDialogs(registry);
    registerLineInsertDialogs(registry);
    registerFileDialogs(registry);
    registerNSpaceDialog(registry);
}

} // namespace vorlane
