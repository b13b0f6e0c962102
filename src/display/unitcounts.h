#pragma once

#include <QStringView>
#include <QtGlobal>

namespace vorlane {

// The indicator's two counts of a run of units: half-width ones (LF, tab, U+0020-U+00FF) and
// full-width ones (U+0100 and above). CR and the other controls count as neither.
struct UnitCounts
{
    qint64 half = 0;
    qint64 full = 0;

    UnitCounts &operator+=(const UnitCounts &o)
    {
        half += o.half;
        full += o.full;
        return *this;
    }
    UnitCounts &operator-=(const UnitCounts &o)
    {
        half -= o.half;
        full -= o.full;
        return *this;
    }
    friend bool operator==(const UnitCounts &, const UnitCounts &) = default;
};

// Both counts in one pass without branches, so the compiler can take many units a step.
UnitCounts countUnits(QStringView text);

// The number of LF units in `text`, the same way.
qsizetype countLineFeeds(QStringView text);

} // namespace vorlane
