// Every dialog family registers its Qt dialogs here, one line each.
#include "guidialoghost.h"
#include "statusbardlg.h"

namespace vorlane {

void registerAllDialogs(DialogRegistry &registry)
{
    registerStatusBarDialog(registry);
}

} // namespace vorlane
