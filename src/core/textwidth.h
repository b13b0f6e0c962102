#pragma once

#include <QStringView>

namespace vorlane {

class TextMeasurer;

// Pixel position of the end of `line` (no line breaks) in the view font, tabs expanded to stops
// every `tabStop` half-width columns: each tab goes to the next stop strictly right of the text
// before it.
int measureTextWidth(const TextMeasurer &measurer, int tabStop, QStringView line);

// The index at which `line` must be cut so that everything before it lies within `column`
// half-width columns, or -1 when the whole line fits. A surrogate pair, a character with its
// attached mark or supplementary variation selector is never split.
int findColumnCut(const TextMeasurer &measurer, int tabStop, QStringView line, int column);

// Combining marks and the single-unit variation selectors.
bool isAttachedMarkUnit(QChar c);

} // namespace vorlane
