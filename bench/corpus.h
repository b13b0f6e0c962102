#pragma once

#include <QString>

namespace vorlane {

// The standard workload: a note of exactly `units` UTF-16 units (the capacity by default) of
// mixed ASCII, kana, kanji, tabs, blanks and empty lines, about 20,000 lines, CR LF breaks.
// The same seed gives the same text.
QString makeCorpus(int units = 0xFFFFF, unsigned seed = 1);
// makeCorpus(units) made once per size and kept for the whole run.
const QString &corpus(int units = 0xFFFFF);

// `characters` characters on one line: emoji with modifiers and joiners, marks, selectors, kanji
// outside the basic plane, kana and blanks (no break).
QString makeMixedLine(int characters = 10000, unsigned seed = 5);

// `count` short lines (a word and often a number, about nine units with the break) for line tools
// and their Unix counterparts: LF breaks, about a quarter of the lines repeat the line before.
QString makeShortLines(int count, unsigned seed = 1);

} // namespace vorlane
