// Every command family that runs on the view adds its register function here.
#include "allcommands.h"

#include "calc/calccommands.h"
#include "commands/charform.h"
#include "commands/clipboardcommands.h"
#include "commands/codenotation.h"
#include "commands/columndelete.h"
#include "commands/lineinsert.h"
#include "commands/naturalsort.h"
#include "commands/repeatedlines.h"
#include "commands/sortlines.h"
#include "commands/stringtools.h"
#include "commands/tabspace.h"
#include "commands/whitespace.h"
#include "core/commandhandlers.h"
#include "core/vorlaneview.h"
#include "desk/deskcommands.h"
#include "display/displaycommands.h"
#include "display/displaystate.h"
#include "inspect/inspectcommands.h"

namespace vorlane {

// Each family's register function adds its handlers to the one table passed in. Nothing runs here;
// the table is only filled.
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

void setUpView(CVorlaneView &view)
{
    // Both overloads connect the display only after the view holds its full handler table.
    registerAllCommands(view.handlers());
    attachDisplay(view);
}

void setUpView(CVorlaneView &view, CommandHandlers handlers)
{
    // The table arrives by value and is moved in, replacing whatever the view held. This lets a
    // caller copy one prepared table into many views without registering the families again.
    view.handlers() = std::move(handlers);
    attachDisplay(view);
}

} // namespace vorlane
