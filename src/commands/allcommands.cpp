// Every command family adds its handlers here.
#include "core/commandhandlers.h"
#include "charform.h"
#include "sortlines.h"
#include "whitespace.h"

namespace vorlane {

void registerAllCommands(CommandHandlers &handlers)
{
    registerWhitespaceCommands(handlers);
    registerCharFormCommands(handlers);
    registerSortCommands(handlers);
}

} // namespace vorlane
