#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

struct BetweenOptions
{
    bool include = false; // the strings themselves go too
    bool matchCase = false;
    bool separatedOnly = false;
};

// Deletes, in every line of `target` (only LF ends a line):
// - with both strings: what lies between each leading string and the next trailing string after
//   it, pair after pair, left to right;
// - with only `leading`: everything after its last occurrence (the line then ends with CR LF);
// - with only `trailing`: everything before its first occurrence.
QString deleteBetween(QStringView target, QStringView leading, QStringView trailing,
                      const BetweenOptions &options);

} // namespace vorlane
