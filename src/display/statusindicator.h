#pragma once

#include "core/editsurface.h"
#include "core/runwidth.h"
#include "unitcounts.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlane {

// What the counting pane keeps between updates; all of it lives only while the program runs.
struct StatusCounting
{
    qint64 charTotal = 0; // whole-text totals as last computed with nothing selected
    qint64 halfTotal = 0;
    qint64 charAdjust = 0; // added to the displayed whole-text counts
    qint64 halfAdjust = 0;
    bool decimalCodes = false;
};

// The selection to set when a boundary stands between the halves of a surrogate pair (a low
// surrogate at that index), as (anchor, caret); nothing when no boundary does.
std::optional<std::pair<int, int>> surrogateFixup(QStringView text, const Selection &sel);

// Pane 0: " %s 行，%s 列" for the caret. `lineWidth` measures a line prefix with tabs expanded,
// `referenceWidth` is the half-width column; `columnCharacter` 1 counts characters, 2 units.
QString lineColumnText(QStringView text, int caret, int columnCharacter, bool baseZero,
                       const RunWidth &lineWidth, int referenceWidth);

// The code of a selection of one character or one composed sequence, or a null string.
QString codeText(QStringView selected, bool decimal, const RunWidth &width);

// The indicator pane for the selection [start, end) (or the whole text when it is empty); updates
// the whole-text totals when nothing is selected. `whole`, when given, holds the whole text's
// counts as kept up to date by the surface, so the text need not be counted again.
QString indicatorText(QStringView text, int start, int end, StatusCounting &counting,
                      const RunWidth &width, const UnitCounts *whole = nullptr);

} // namespace vorlane
