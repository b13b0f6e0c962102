/*
 * Turns the bracket text of "UTF8(" and "SURROGATE(" lines into a code display: one hexadecimal
 * number is encoded as UTF-8 bytes or a surrogate pair, and a comma list is decoded back to one
 * code point. Both public functions first take the body through innerText, read each number with
 * readHexNumber, which yields 0 rather than failing when there are no digits, and format with hex
 * in the case `upper` asks for. Whatever cannot be formed gives an empty text.
 */
#include "codedisplay.h"

#include "core/charclass.h"

#include <QStringList>

#include <algorithm>

namespace vorlane {

namespace {

// Reads hexadecimal the way wcstol does: leading blanks, a sign, an optional "0x", then digits up
// to the first other character; the value is clamped to 32 bits.
qint64 readHexNumber(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    // "0x" is skipped only before a hex digit, so "0x" alone reads as 0 and stops at the x.
    if (i + 2 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')
        && hexDigitValue(s[i + 2]) >= 0)
        i += 2;
    qint64 value = 0;
    for (; i < s.size(); ++i) {
        const int d = hexDigitValue(s[i]);
        if (d < 0)
            break;
        // The value stops growing at 2^32, so "FFFFFFFFFF" stays 4294967296 and then clamps to
        // 2147483647.
        value = std::min<qint64>(value * 16 + d, qint64(1) << 32);
    }
    value = negative ? -value : value;
    return std::clamp<qint64>(value, -2147483648LL, 2147483647LL);
}

// The text inside the brackets: the first ')' must close the line.
bool innerText(QStringView inner, QStringView &body)
{
    const qsizetype close = inner.indexOf(u')');
    // In "30)42)" the first ')' is not the last character, so the text is refused.
    if (close < 0 || close != inner.size() - 1)
        return false;
    body = inner.first(close).trimmed();
    return true;
}

QString hex(qint64 value, int width, bool upper)
{
    // Width 2 pads 0xA to "0a"; width 0 adds no digits.
    const QString s = QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0'));
    return upper ? s.toUpper() : s;
}

QString utf8FromCodePoint(qint64 c, bool upper)
{
    QList<qint64> bytes;
    if (c < 0)
        return {}; // not a code point
    // 0x3042 takes the three-byte branch: E0|3, 80|01 and 80|02, giving "=E3,81,82".
    if (c <= 0x7F)
        bytes = {c};
    else if (c <= 0x7FF)
        bytes = {0xC0 | (c >> 6), 0x80 | (c & 0x3F)};
    else if (c <= 0xFFFF)
        bytes = {0xE0 | (c >> 12), 0x80 | ((c >> 6) & 0x3F), 0x80 | (c & 0x3F)};
    else if (c <= 0x10FFFF)
        bytes = {0xF0 | (c >> 18), 0x80 | ((c >> 12) & 0x3F), 0x80 | ((c >> 6) & 0x3F),
                 0x80 | (c & 0x3F)};
    else
        return {};
    QString out = QStringLiteral("=");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out += u',';
        out += hex(bytes[i], 2, upper);
    }
    return out;
}

QString codePointFromUtf8(QStringView body, bool upper)
{
    const QList<QStringView> parts = body.split(u',');
    if (parts.size() < 2 || parts.size() > 4)
        return {};
    qint64 b[4] = {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i].trimmed();
        // An empty part, as in "E3,,82", gives nothing.
        if (part.isEmpty())
            return {};
        b[i] = readHexNumber(part);
    }
    auto trailing = [](qint64 v) { return v >= 0x80 && v <= 0xBF; };
    qint64 c = -1;
    // The lead byte must fit the count (C2–DF, E0–EF, F0–F7) and each modulo drops the marker
    // bits: E3,81,82 gives 0x3000 + 0x40 + 2 = 0x3042.
    if (parts.size() == 2 && b[0] >= 0xC2 && b[0] <= 0xDF && trailing(b[1]))
        c = ((b[0] * 64) % 0x800) + (b[1] % 64);
    else if (parts.size() == 3 && b[0] >= 0xE0 && b[0] <= 0xEF && trailing(b[1]) && trailing(b[2]))
        c = ((b[0] * 4096) % 0x10000) + ((b[1] * 64) % 0x1000) + (b[2] % 64);
    else if (parts.size() == 4 && b[0] >= 0xF0 && b[0] <= 0xF7 && trailing(b[1]) && trailing(b[2])
             && trailing(b[3]))
        c = ((b[0] * 262144) % 0x200000) + ((b[1] * 4096) % 0x40000) + ((b[2] * 64) % 0x1000)
            + (b[3] % 64);
    if (c < 0)
        return {};
    return (upper ? QStringLiteral("=U+") : QStringLiteral("=u+")) + hex(c, 0, upper);
}

} // namespace

QString utf8CodeDisplay(QStringView inner, bool upper)
{
    QStringView body;
    if (!innerText(inner, body))
        return {};
    if (!body.contains(u','))
        return utf8FromCodePoint(readHexNumber(body), upper);
    return codePointFromUtf8(body, upper);
}

QString surrogateCodeDisplay(QStringView inner, bool upper)
{
    QStringView body;
    if (!innerText(inner, body))
        return {};
    const qsizetype comma = body.indexOf(u',');
    if (comma < 0) {
        const qint64 c = readHexNumber(body);
        if (c < 0x10000 || c > 0x10FFFF)
            return {}; // no surrogate pair for it
        // 0xD7C0 is 0xD800 minus 0x10000/1024, so 0x1F600 gives high 0xD83D and, with 0x1F600 %
        // 1024 = 0x200, low 0xDE00.
        const qint64 high = c / 1024 + 0xD7C0;
        const qint64 low = 0xDC00 + c % 1024;
        return u'=' + hex(high, 0, upper) + u',' + hex(low, 0, upper);
    }
    // The reader stops at a further comma, so "D83D,DE00,1" reads only DE00 as the low half.
    const qint64 high = readHexNumber(body.first(comma));
    const qint64 low = readHexNumber(body.sliced(comma + 1));
    if (high < 0xD800 || high > 0xDBFF || low < 0xDC00 || low > 0xDFFF)
        return {};
    // D83D,DE00 gives 0x10000 + 0x3D*1024 + 0x200 = 0x1F600.
    return u'=' + hex(0x10000 + (high - 0xD800) * 1024 + (low - 0xDC00), 0, upper);
}

} // namespace vorlane
