#pragma once

#include <QStringView>

namespace vorlane {

// Where Ctrl+Left and Ctrl+Right stop in a line: words are runs of one character class (blanks, a
// Latin or other alphabetic word with its digits, kanji, hiragana, katakana, other symbols), so a
// Japanese sentence is walked by its runs, not character by character. A mark, a prolonged sound
// mark or a voiced sound mark goes with the run before it.
//
// Forward from `p`: past the run at `p`, then past the blanks after it (at most to the line's
// end). Back from `p`: past the blanks before `p`, then to the start of the run before them.
int nextWordStop(QStringView line, int p);
int previousWordStop(QStringView line, int p);

} // namespace vorlane
