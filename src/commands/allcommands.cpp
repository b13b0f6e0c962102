// Every command family adds its handlers here.
#include "calc/calccommands.h"
#include "core/commandhandlers.h"
#include "whitespace.h"

namespace vorlane {

void registerAllCommands(CommandHandlers &handlers)
{
    registerWhitespaceCommands(handlers);
    registerCalcCommands(handlers);
}

} // namespace vorlane
