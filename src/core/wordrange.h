#pragma once

#include <QStringView>

namespace vorlane {

struct TextRange
{
    int start = 0;
    int end = 0;
    bool isEmpty() const { return start >= end; }
};

// The word a double-click at offset `p` selects: the run of units of one class (blanks and
// controls up to U+0020, ASCII from U+0021 to U+007F, everything from U+0080) that holds the unit
// before `p`, extended forward on the same line. At a line start nothing is selected.
TextRange doubleClickWordRange(QStringView text, int p);

} // namespace vorlane
