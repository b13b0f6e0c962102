/*
 * Formats and parses the times that the time commands write. dateTimeText and elapsedText turn
 * seconds since the epoch into local-time lines ended by CR LF, timeStamp builds a fourteen-digit
 * local stamp, parseTimeStamp reads such a stamp back, and spanText renders signed second counts.
 * The unnamed helper two pads fields to two digits for all of them.
 */
#include "timetexts.h"

#include <QDateTime>
#include <QLocale>

namespace vorlane {

namespace {
QString two(int n)
{
    // The width is a minimum, not a limit: 7 gives "07" and 123 stays "123".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

QString dateTimeText(qint64 t)
{
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(t);
    // The C locale keeps the full weekday name (dddd) in English, whatever the user's locale is.
    return QLocale::c().toString(dt, QStringLiteral("HH:mm:ss yyyy/MM/dd dddd"))
           + QStringLiteral("\r\n");
}

QString timeStamp(qint64 t)
{
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(t);
    const QDate d = dt.date();
    const QTime tm = dt.time();
    return QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) + two(d.month())
           + two(d.day()) + two(tm.hour()) + two(tm.minute()) + two(tm.second());
}

std::optional<qint64> parseTimeStamp(const QString &stamp)
{
    if (stamp.size() != 14)
        return std::nullopt;
    int f[6];
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    int at = 0;
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const QStringView part = QStringView(stamp).mid(at, widths[i]);
        for (QChar c : part) {
            // isDigit also accepts non-ASCII decimal digits, and those all lie above '9', so only
            // ASCII 0-9 gets through. A sign never reaches toInt.
            if (!c.isDigit() || c.unicode() > '9')
                return std::nullopt;
        }
        f[i] = part.toInt(&ok);
        if (!ok)
            return std::nullopt;
        at += widths[i];
    }
    if (f[0] < 1970 || f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31 || f[3] > 23 || f[4] > 59
        || f[5] > 59)
        return std::nullopt;
    // Starting from day 1 and adding days lets an overlong day run on into the next month: day 31
    // of April (month 4) lands on May 1.
    const QDate date = QDate(f[0], f[1], 1).addDays(f[2] - 1);
    const QDateTime dt(date, QTime(f[3], f[4], f[5]));
    // A local time that the date lacks, such as one skipped by a clock change, is rejected whether
    // dt comes out invalid or with a shifted time.
    if (!dt.isValid() || dt.time() != QTime(f[3], f[4], f[5]))
        return std::nullopt;
    return dt.toSecsSinceEpoch();
}

QString spanText(qint64 seconds)
{
    const bool negative = seconds < 0;
    // Hours are never folded into days, and the magnitude is formatted after the sign: 90061 gives
    // "25:01:01", and -61 gives "-00:01:01".
    const qint64 s = negative ? -seconds : seconds;
    return (negative ? QStringLiteral("-") : QString())
           + QStringLiteral("%1").arg(s / 3600, 2, 10, QLatin1Char('0')) + u':'
           + two(int(s / 60 % 60)) + u':' + two(int(s % 60));
}

QString elapsedText(qint64 now, qint64 run, qint64 lap, qint64 past)
{
    const QTime t = QDateTime::fromSecsSinceEpoch(now).time();
    return QStringLiteral("NOW %1:%2:%3  RUN %4  LAP %5  PAST %6\r\n")
        .arg(two(t.hour()), two(t.minute()), two(t.second()), spanText(run), spanText(lap),
             spanText(past));
}

} // namespace vorlane
