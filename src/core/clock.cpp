/*
 * Reads the system clock in whole seconds and keeps the program start in a static, which the first
 * call to either start method sets.
 */
#include "clock.h"

#include <QDateTime>

namespace vorlane {

namespace {
qint64 startTime()
{
    static const qint64 start = QDateTime::currentSecsSinceEpoch();
    return start;
}
} // namespace

qint64 SystemClock::now() const
{
    return QDateTime::currentSecsSinceEpoch();
}

qint64 SystemClock::programStart() const
{
    return startTime();
}

void SystemClock::markProgramStart()
{
    startTime();
}

} // namespace vorlane
