// Every dialog family registers its Qt dialogs here, one line each.
#include "countdlg.h"
#include "deskdialogs.h"
#include "displaydialogs.h"
#include "filedialogs.h"
#include "fontdlg.h"
#include "guidialoghost.h"
#include "lettershapedlg.h"
#include "lineinsertdialogs.h"
#include "nspacedialogs.h"
#include "statusbardlg.h"
#include "stringtooldialogs.h"

namespace vorlane {

// Each family's register function runs once, in this order; the options, calendar, alarm and
// window-title dialogs are absent from the list because registerDeskDialogs registers them.
void registerAllDialogs(DialogRegistry &registry)
{
    registerStatusBarDialog(registry);
    registerStringToolDialogs(registry);
    registerLineInsertDialogs(registry);
    registerFileDialogs(registry);
    registerNSpaceDialog(registry);
    registerFontDialog(registry);
    registerCountDialog(registry);
    registerLetterShapeDialog(registry);
    registerDisplayDialogs(registry);
    registerDeskDialogs(registry);
}

} // namespace vorlane
