// The result text: fourteen significant digits without exponents, times as dd:hh:mm:ss and the
// hexadecimal form with up to eight fraction digits.
#include "exprtokens.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vorlane::expr {

namespace {

QString toCharsText(double value, std::chars_format format, int precision)
{
    char buffer[400]; // "%.14f" of the largest double has 309 integer digits
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    // to_chars writes no terminator, so the length comes from the returned end pointer.
    return QString::fromLatin1(buffer, r.ptr - buffer);
}

// `s` is the formatted decimal text; its whole part becomes days:hours:minutes:seconds and the
// fraction text follows, so "90061.5" gives "01:01:01:01.5".
QString timeText(double value, const QString &s)
{
    const qsizetype point = s.indexOf(u'.');
    const QString whole = point < 0 ? s : s.left(point);
    const QString fraction = point < 0 ? QString() : s.mid(point);
    // The integer digits of a value without exponent fit 64 bits.
    const qint64 n = std::llabs(whole.toLongLong());
    const QString text = QString::asprintf("%02lld:%02lld:%02lld:%02lld", n / 86400,
                                           (n / 3600) % 24, (n / 60) % 60, n % 60)
                         + fraction;
    // The sign comes from value because llabs dropped it.
    return value < 0 ? u'-' + text : text;
}

QString hexText(const QString &s)
{
    static const QString kOverflow = QStringLiteral("********");
    const qsizetype point = s.indexOf(u'.');
    const QString whole = point < 0 ? s : s.left(point);
    const QString fraction = point < 0 ? QString() : s.mid(point);
    const double i = readDecimalPrefix(whole);
    // The whole part must fit 32 bits; a negative with a fraction also needs room for one less, so
    // -2147483648.5 overflows.
    if (i > 2147483647.0 || i < -2147483648.0 || (!fraction.isEmpty() && i < -2147483647.0))
        return kOverflow;
    auto n = std::int32_t(i);
    if (fraction.isEmpty())
        return QString::number(std::uint32_t(n), 16);
    double g = readDecimalPrefix(fraction);
    // A negative is written as its floor plus a positive fraction: -1.25 becomes n = -2 and g =
    // 0.75, giving "fffffffe.c".
    if (whole.startsWith(u'-')) {
        n -= 1;
        g = 1 - g;
    }
    QString text = QString::number(std::uint32_t(n), 16) + u'.';
    auto nextDigit = [&g] {
        g *= 16;
        const int d = int(g);
        g -= d;
        return d;
    };
    for (int k = 0; k < 7; ++k) {
        text += QString::number(nextDigit(), 16);
        if (g <= 0)
            return text;
    }
    // Eight fraction digits at most: 0.1 gives the seven digits 1999999, an eighth 9 and a ninth
    // 9, so the text ends ".1999999a".
    int last = nextDigit();
    if (int(g * 16) >= 8 && last < 15)
        ++last; // rounded by the digit after it, without carrying further
    return text + QString::number(last, 16);
}

} // namespace

QString formatG(double value, int precision)
{
    return toCharsText(value, std::chars_format::general, precision);
}

QString formatF(double value, int precision)
{
    return toCharsText(value, std::chars_format::fixed, precision);
}

QString formatResult(double value, bool isTime, bool hexOutput)
{
    if (!std::isfinite(value)) {
        // Only products, quotients, sums and differences get here (powers and functions report
        // an error instead).
        if (hexOutput && !isTime)
            return QStringLiteral("********");
        return std::isnan(value) ? QStringLiteral("nan")
                                 : (value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
    }
    QString s = formatG(value, 14);
    bool exponent = true;
    // Large values are written in fixed form without a fraction: 1e20 gives
    // "100000000000000000000".
    if (s.contains(QLatin1String("e+"))) {
        s = formatF(value, 14);
        s.truncate(s.indexOf(u'.'));
    } else if (s.contains(QLatin1String("e-"))) {
        const QString t = formatF(value, 14);
        const double back = readDecimalPrefix(t);
        if (back == 0) {
            s = formatG(back, 14);
        } else {
            s = t;
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
    } else {
        exponent = false;
    }
    // A time that needed an exponent stays a plain number.
    if (isTime)
        return exponent ? s : timeText(value, s);
    // hexText works from this decimal text, so it sees at most 14 significant digits.
    return hexOutput ? hexText(s) : s;
}

} // namespace vorlane::expr
