/*
 * Serves the line-number strip and the guide line. It formats line numbers, finds a logical line's
 * span, turns strip clicks into selections, and places the caret column and the guide.
 * selectStripRow maps a screen row to a logical line number through the visible rows' start marks,
 * then pickStripLines chooses anchor and caret. The anchor line of the last plain click is kept in
 * DisplayState between calls.
 */
#include "linenumbers.h"

#include "core/columns.h"
#include "core/editsurface.h"
#include "core/vorlaneview.h"
#include "displaystate.h"

#include <algorithm>

namespace vorlane {

QString lineNumberText(qint64 number)
{
    if (number < 100000)
        return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char(' '));
    // For example, 200007 shows as "00007".
    return QStringLiteral("%1").arg(number % 100000, 5, 10, QLatin1Char('0'));
}

LineSpan logicalLineSpan(QStringView text, int number)
{
    const int n = int(text.size());
    int start = 0;
    for (int k = 1; k < number; ++k) {
        const qsizetype lf = text.indexOf(u'\n', start);
        // A number past the last line gives the empty span at the end of the text.
        if (lf < 0)
            return {n, n};
        start = int(lf) + 1;
    }
    const qsizetype lf = text.indexOf(u'\n', start);
    // A last line without an LF ends at n.
    return {start, lf < 0 ? n : int(lf) + 1};
}

StripPick pickStripLines(LineSpan span, bool extend, bool drag, LineSpan anchorLine, int selStart,
                         int selEnd)
{
    if (!extend)
        return {span.start, span.end};
    if (drag) {
        // Dragging above the anchor line selects backwards from the anchor line's end, so the
        // whole anchor line stays selected.
        if (span.start < anchorLine.start)
            return {anchorLine.end, span.start};
        return {anchorLine.start, span.end};
    }
    // Shift+click on a line that lies wholly before the selection anchors at the selection's end
    // and puts the caret at the line's start. Otherwise the selection's start anchors and the
    // caret goes to the line's end.
    if (span.start < selEnd && selStart >= span.end)
        return {selEnd, span.start};
    return {selStart, span.end};
}

bool selectStripRow(CVorlaneView &view, int row, bool extend, bool drag)
{
    DisplayState &d = displayState(view);
    const VisibleRows &rows = d.rows;
    if (row < 0 || row >= rows.visibleRows())
        return false;
    // Each '*' among marks 1 to row adds one to firstLineNumber. For example, row 3 with marks
    // "*-*" in those places lies on firstLineNumber + 2.
    const int number =
        rows.firstLineNumber + int(QStringView(rows.lineStartMarks).sliced(1, row).count(u'*'));
    EditSurface &s = view.surface();
    const QString text = s.text();
    const LineSpan span = logicalLineSpan(text, number);
    const Selection sel = s.selection();
    // Only a plain click moves the anchor line; Shift+click and drag extend from it.
    if (!extend)
        d.stripAnchor = span;
    const StripPick pick = pickStripLines(span, extend, drag, d.stripAnchor, sel.start, sel.end);
    s.setSelection(pick.anchor, pick.caret);
    s.scrollCaret();
    view.selectionChanged = true;
    view.RefreshVisible();
    return true;
}

int roundedCaretColumn(const EditSurface &surface, const ColumnMeasure &columns, int caret)
{
    const QString text = surface.text();
    caret = std::clamp(caret, 0, int(text.size()));
    // lineStart is clamped to [0, caret] so the slice below never has a negative length.
    const int lineStart = std::clamp(surface.lineStart(surface.lineFromOffset(caret)), 0, caret);
    const int w = columns.MeasureTextWidth(QStringView(text).sliced(lineStart, caret - lineStart));
    const int r = columns.referenceWidth();
    // Rounds to the nearest column: with r = 8, a width of 12 gives (12 + 4) / 8 = 2, and a width
    // of 11 gives 1.
    return (w + r / 2) / r;
}

int guideLineX(int textLeft, int referenceWidth, int posLine, int areaWidth)
{
    const int x = textLeft + referenceWidth * posLine;
    if (x <= 1 || x >= areaWidth - 1)
        return -1;
    return x;
}

} // namespace vorlane
