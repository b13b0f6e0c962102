/*
 * Registers the handlers of every desk tool on one CommandHandlers, by calling the registration
 * function each tool provides.
 */
#include "deskcommands.h"

#include "alarm.h"
#include "editorlaunch.h"
#include "options.h"
#include "timecommands.h"
#include "windowtitles.h"

namespace vorlane {

void registerDeskCommands(CommandHandlers &handlers)
{
    registerOptionsCommand(handlers);
    registerTimeCommands(handlers);
    registerAlarmCommand(handlers);
    registerWindowTitlesCommand(handlers);
    registerEditorCommand(handlers);
}

} // namespace vorlane
