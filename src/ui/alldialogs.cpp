// Every dialog family registers its Qt dialogs here, one line each.
#include "deskdialogs.h"
#include "filedialogs.h"
#include "guidialoghost.h"
#include "lineinsertdlgs.h"
#include "nspacedlg.h"
#include "statusbardlg.h"
#include "stringtooldlgs.h"

namespace vorlane {

void registerAllDialogs(DialogRegistry &registry)
{
    registerStatusBarDialog(registry);
    registerStringToolDialogs(registry);
    registerLineInsertDialogs(registry);
    registerFileDialogs(registry);
    registerNSpaceDialog(registry);
    registerDeskDialogs(registry);
}

} // namespace vorlane
