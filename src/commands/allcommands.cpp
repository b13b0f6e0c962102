// Every command family that runs on the view adds its register function here.
#include "allcommands.h"

#include "app/deskcommands.h"
#include "calc/calccommands.h"
#include "charform.h"
#include "clipboardcommands.h"
#include "codenotation.h"
#include "columndelete.h"
#include "core/commandhandlers.h"
#include "core/vorlaneview.h"
#include "display/displaycommands.h"
#include "display/displaystate.h"
#include "display/inspectcommands.h"
#include "lineinsert.h"
#include "naturalsort.h"
#include "repeatedlines.h"
#include "sortlines.h"
#include "stringtools.h"
#include "tabspace.h"
#include "whitespace.h"

namespace vorlane {

// Each family's register function binds its command ids into the same handlers object.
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

// Fills the view's own handlers with every family's bindings, then attaches the display to the
// view.
void setUpView(CVorlaneView &view)
{
    registerAllCommands(view.handlers());
    attachDisplay(view);
}

// For a caller that has built its handlers itself: they replace the view's handlers as a whole, so
// nothing registerAllCommands would bind is present unless the caller bound it, and the display is
// attached after them as in the other overload.
void setUpView(CVorlaneView &view, CommandHandlers handlers)
{
    view.handlers() = std::move(handlers);
    attachDisplay(view);
}

} // namespace vorlane
