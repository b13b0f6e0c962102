#pragma once

#include "editsurface.h"

#include <QString>
#include <algorithm>

namespace vorlane {

// Rules that can make a text much longer stop building it as soon as it can no longer fit the
// note: the write-back refuses such a result anyway, and built whole it could take gigabytes. A
// result cut short this way is always longer than the capacity.

inline bool pastCapacity(const QString &out)
{
    return out.size() > kCapacity;
}

// Room to reserve for a result of about `units` units: never more than the note can hold.
inline qsizetype cappedReserve(qint64 units)
{
    return qsizetype(std::clamp<qint64>(units, 0, qint64(kCapacity) + 1));
}

// Appends `count` copies of `c`, but no more than it takes to pass the capacity.
inline void appendCapped(QString &out, qint64 count, QChar c)
{
    const qint64 n = std::min(count, qint64(kCapacity) + 1 - out.size());
    if (n > 0)
        out.resize(out.size() + qsizetype(n), c);
}

} // namespace vorlane
