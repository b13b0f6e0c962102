#pragma once

#include <QString>
#include <optional>

namespace vorlane {

// "HH:MM:SS YYYY/MM/DD Weekday" and CR LF, in local time, the weekday in English.
QString dateTimeText(qint64 t);
// The stamp kept in `currentTime`: "YYYYMMDDHHMMSS" of the local time.
QString timeStamp(qint64 t);
// The calendar time of a stamp, or nothing when its fields are out of range (year below 1970,
// month 1-12, day 1-31, hour 0-23, minute and second 0-59) or the local time does not exist.
// A day past the month's end runs on into the next month.
std::optional<qint64> parseTimeStamp(const QString &stamp);

// "NOW hh:mm:ss  RUN ...  LAP ...  PAST ..." and CR LF; the spans in seconds, hours unfolded.
QString elapsedText(qint64 now, qint64 run, qint64 lap, qint64 past);
// A span as hh:mm:ss (at least two hour digits, more when needed); negative spans (a clock set
// back) get a leading "-".
QString spanText(qint64 seconds);

} // namespace vorlane
