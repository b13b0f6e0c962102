// Every command family adds its handlers here.
#include "core/commandhandlers.h"
#include "charform.h"
#include "codenotation.h"
#include "sortlines.h"
#include "whitespace.h"

namespace vorlane {

void registerAllCommands(CommandHandlers &handlers)
{
    registerWhitespaceCommands(handlers);
    registerCharFormCommands(handlers);
    registerSortCommands(handlers);
    registerCodeNotationCommands(handlers);
}

} // namespace vorlane
