#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class CVorlaneView;
class ColumnMeasure;
class EditSurface;

// Width of the line-number strip beside the text, in pixels.
constexpr int kLineNumberStripWidth = 50;

// The number shown for a logical line: right-aligned in five places, and past 99999 the last five
// digits with their zeros ("    7", "99999", "00000" for 100000).
QString lineNumberText(qint64 number);

// The units [start, end) of logical line `number` (from 1), its LF included.
struct LineSpan
{
    int start = 0;
    int end = 0;
};
LineSpan logicalLineSpan(QStringView text, int number);

// A click, Shift+click, right-click or drag in the strip over `span`: what becomes selected
// (anchor to caret) given the anchor line of the last plain click and the current selection.
struct StripPick
{
    int anchor = 0;
    int caret = 0;
};
StripPick pickStripLines(LineSpan span, bool extend, bool drag, LineSpan anchorLine, int selStart,
                         int selEnd);

// Selects the logical line under strip row `row` (0 the first row on screen) as the strip's
// mouse does; a row below the last one on screen selects nothing. Returns whether it selected.
bool selectStripRow(CVorlaneView &view, int row, bool extend, bool drag);

// The caret's column in its line, rounded to the nearest half-width column.
int roundedCaretColumn(const EditSurface &surface, const ColumnMeasure &columns, int caret);

// The guide line's x in a text area `areaWidth` wide whose text starts at `textLeft` (already moved
// by the horizontal scrolling), or -1 when it would fall within one pixel of either edge.
int guideLineX(int textLeft, int referenceWidth, int posLine, int areaWidth);

} // namespace vorlane
