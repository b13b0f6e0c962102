#pragma once

#include <QString>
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

// The upper and the lower form a pattern is compared with: copies of it when `matchCase` is on,
// otherwise its simple upper- and lower-case mappings (both as long as the pattern).
void PatternCaseForms(QStringView pattern, bool matchCase, QString &upper, QString &lower);

} // namespace vorlane
