/*
 * Registers the options, calendar, alarm and window-title dialogs through their own registration
 * functions.
 */
#include "deskdialogs.h"

#include "alarmdlg.h"
#include "calendardlg.h"
#include "optiondlg.h"
#include "titlebarsdlg.h"

namespace vorlane {

void registerDeskDialogs(DialogRegistry &registry)
{
    registerOptionDialog(registry);
    registerCalendarDialog(registry);
    registerAlarmDialog(registry);
    registerTitlebarsDialog(registry);
}

} // namespace vorlane
