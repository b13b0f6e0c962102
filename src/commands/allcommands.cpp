// Every command family adds its handlers here.
#include "core/commandhandlers.h"
#include "clipboardcommands.h"
#include "whitespace.h"

namespace vorlane {

void registerAllCommands(CommandHandlers &handlers)
{
    registerWhitespaceCommands(handlers);
    registerClipboardCommands(handlers);
}

} // namespace vorlane
