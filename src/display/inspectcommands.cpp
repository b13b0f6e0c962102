/*
 * Binds the three inspection command IDs to the count-detail handler and the single and multiple
 * letter-shape handlers.
 */
#include "inspectcommands.h"

#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "countdetail.h"
#include "lettershapeviewer.h"

namespace vorlane {

void registerInspectionCommands(CommandHandlers &handlers)
{
    handlers.bind(ID_COUNT_DETAIL, runCountDetail);
    handlers.bind(ID_LETTER_SHAPE, runLetterShape);
    handlers.bind(ID_LETTER_SHAPE_MULTI, runLetterShapeMulti);
}

} // namespace vorlane
