// Every command family adds its handlers here.
#include "core/commandhandlers.h"
#include "columndelete.h"
#include "lineinsert.h"
#include "stringtools.h"
#include "tabspace.h"
#include "whitespace.h"

namespace vorlane {

void registerAllCommands(CommandHandlers &handlers)
{
    registerWhitespaceCommands(handlers);
    registerColumnDeleteCommands(handlers);
    registerTabSpaceCommands(handlers);
    registerStringToolCommands(handlers);
    registerLineInsertCommands(handlers);
}

} // namespace vorlane
