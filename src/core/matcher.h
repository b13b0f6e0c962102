#pragma once

#include <QStringView>

namespace vorlane {

// The one matcher of highlighting, quick search and the string tools. Finds the first acceptable
// occurrence of `pattern` in `text` that begins at or after `start`, or -1.
// - matchCase off: a text unit matches the upper or the lower form of the pattern unit at the
//   same position (only the pattern is case-mapped);
// - separatedOnly: the units on both sides of the occurrence must not be word characters;
// - acceptBeforeMark off: an occurrence directly followed by an attached mark or a supplementary
//   variation selector is refused.
int FindWithOptions(bool matchCase, bool separatedOnly, QStringView text, QStringView pattern,
                    int start, bool acceptBeforeMark);

} // namespace vorlane
