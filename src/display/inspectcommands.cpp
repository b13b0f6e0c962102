#include "inspectcommands.h"

#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "countdetail.h"
#include "lettershapeviewer.h"

namespace vorlane {

void registerInspectionCommands(CommandHandlers &handlers)
{
    handlers.add(ID_COUNT_DETAIL, runCountDetail);
    handlers.add(ID_LETTER_SHAPE, runLetterShape);
    handlers.add(ID_LETTER_SHAPE_MULTI, runLetterShapeMulti);
}

} // namespace vorlane
