/*
 * Registers the inspection commands with the command handlers: the count detail and the two letter
 * shape commands are bound to their ids, and the single letter shape command is enabled only by a
 * predicate that checks the current selection.
 */
#include "inspectcommands.h"

#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/editsurface.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "countdetail.h"
#include "lettershape.h"
#include "lettershapeviewer.h"

namespace vorlane {

namespace {

bool letterShapeEnabled(const CVorlaneView &view)
{
    // One character or an HTML colour is at most nine units (with a line break).
    const EditSurface &s = view.surface();
    const Selection sel = s.selection();
    // The cheap length test runs before copying the text and measuring glyphs, so a ten-unit
    // selection is refused at once.
    if (sel.isEmpty() || sel.end - sel.start > 9)
        return false;
    const QString sub = s.text().mid(sel.start, sel.end - sel.start);
    return letterShapeAvailable(sub,
                                [&view](QStringView run) { return view.measurer().width(run); });
}

} // namespace

void registerInspectionCommands(CommandHandlers &handlers)
{
    handlers.setEnablePredicate(EnableRule::LetterShape, letterShapeEnabled);
    handlers.bind(ID_COUNT_DETAIL, runCountDetail);
    handlers.bind(ID_LETTER_SHAPE, runLetterShape);
    handlers.bind(ID_LETTER_SHAPE_MULTI, runLetterShapeMulti);
}

} // namespace vorlane
