#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// Replaces the occurrences of `oldString` in `text` by `newString` (an empty one deletes them) and
// returns how many were replaced. The options mean what they mean to the matcher, with two
// differences: an occurrence followed by an attached mark is replaced too, and with
// `separatedOnly` an occurrence may begin right where the previous replacement ended, even
// inside a word. Occurrences do not overlap; the text is rebuilt once, in one pass.
int ReplaceWithOptions(bool matchCase, bool separatedOnly, QString &text, QStringView oldString,
                       QStringView newString);

} // namespace vorlane
