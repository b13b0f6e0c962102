// Every command family adds its handlers here.
#include "app/deskcommands.h"
#include "calc/calccommands.h"
#include "core/commandhandlers.h"
#include "display/displaycommands.h"
#include "display/inspectcommands.h"
#include "columndelete.h"
#include "lineinsert.h"
#include "stringtools.h"
#include "tabspace.h"
#include "clipboardcommands.h"
#include "charform.h"
#include "codenotation.h"
#include "naturalsort.h"
#include "repeatedlines.h"
#include "sortlines.h"
#include "whitespace.h"

namespace vorlane {

void registerAllCommands(CommandHandlers &handlers)
{
    registerWhitespaceCommands(handlers);
    registerColumnDeleteCommands(handlers);
    registerTabSpaceCommands(handlers);
    registerCalcCommands(handlers);
    registerClipboardCommands(handlers);
    registerCharFormCommands(handlers);
    registerSortCommands(handlers);
    registerNaturalSortCommands(handlers);
    registerRepeatedLineCommands(handlers);
    registerCodeNotationCommands(handlers);
    registerStringToolCommands(handlers);
    registerLineInsertCommands(handlers);
    registerInspectionCommands(handlers);
    registerDisplayCommands(handlers);
    registerDeskCommands(handlers);
}

} // namespace vorlane
