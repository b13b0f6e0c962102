#include "codenotation.h"

#include "core/charclass.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/cp932.h"
#include "core/vorlaneview.h"
#include "rewrite.h"

#include <optional>

namespace vorlane {

namespace {

constexpr char32_t kTooLarge = 0x110000; // any run naming no code point reads as this

int decimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

// Reads the digits from `i` on; returns the index after them and the value, which saturates.
template <int Base>
qsizetype readNumber(QStringView t, qsizetype i, char32_t &value)
{
    value = 0;
    for (; i < t.size(); ++i) {
        const int d = Base == 16 ? hexDigitValue(t[i].unicode()) : decimalDigit(t[i].unicode());
        if (d < 0)
            break;
        value = std::min<char32_t>(value * Base + char32_t(d), kTooLarge);
    }
    return i;
}

void appendCodePoint(QString &out, char32_t c)
{
    if (c < 0x10000) {
        out += QChar(char16_t(c));
    } else {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    }
}

// The byte written as two hexadecimal digits at `i` and `i + 1`, or -1.
int byteAt(QStringView t, qsizetype i)
{
    if (i + 1 >= t.size())
        return -1;
    const int hi = hexDigitValue(t[i].unicode());
    const int lo = hexDigitValue(t[i + 1].unicode());
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// The byte of "%XX" at `i`, or -1.
int percentByteAt(QStringView t, qsizetype i)
{
    return i < t.size() && t[i] == u'%' ? byteAt(t, i + 1) : -1;
}

bool isContinuation(int b)
{
    return b >= 0x80 && b <= 0xBF;
}

// Decodes one UTF-8 sequence starting with the byte of "%XX" at `i`. Returns its length in
// characters (0 when it is not a well-formed sequence) and the code point.
qsizetype utf8At(QStringView t, qsizetype i, char32_t &c)
{
    const int b1 = percentByteAt(t, i);
    if (b1 >= 0x20 && b1 <= 0x7E) {
        c = char32_t(b1);
        return 3;
    }
    int count;
    int lowest = 0x80;  // the range of the second byte, narrowed against overlong forms,
    int highest = 0xBF; // surrogates and values past U+10FFFF
    if (b1 >= 0xC2 && b1 <= 0xDF) {
        count = 2;
        c = char32_t(b1 & 0x1F);
    } else if (b1 >= 0xE0 && b1 <= 0xEF) {
        count = 3;
        c = char32_t(b1 & 0x0F);
        lowest = b1 == 0xE0 ? 0xA0 : 0x80;
        highest = b1 == 0xED ? 0x9F : 0xBF;
    } else if (b1 >= 0xF0 && b1 <= 0xF4) {
        count = 4;
        c = char32_t(b1 & 0x07);
        lowest = b1 == 0xF0 ? 0x90 : 0x80;
        highest = b1 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (int k = 1; k < count; ++k) {
        const int b = percentByteAt(t, i + 3 * k);
        if (!isContinuation(b) || (k == 1 && (b < lowest || b > highest)))
            return 0;
        c = (c << 6) | char32_t(b & 0x3F);
    }
    return 3 * count;
}

// Appends the units from `i` up to the next `marker` (or the end) to `out`; returns where that
// marker stands.
qsizetype copyUntil(QStringView t, qsizetype i, QChar marker, QString &out)
{
    qsizetype next = t.indexOf(marker, i);
    if (next < 0)
        next = t.size();
    out += t.mid(i, next - i);
    return next;
}

// Copies `t`, replacing the codes that start with `marker`: `decode(t, i, out)` appends what the
// code at `i` stands for and returns its length, or returns 0 when no code stands there (the
// marker is then copied as it is).
template <class Decode>
QString replaceCodes(QStringView t, QChar marker, Decode decode)
{
    QString out;
    out.reserve(t.size());
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        i = copyUntil(t, i, marker, out);
        if (i >= n)
            break;
        const qsizetype used = decode(t, i, out);
        if (used > 0) {
            i += used;
        } else {
            out += t[i];
            ++i;
        }
    }
    return out;
}

} // namespace

QString decodeUPlus(QStringView t)
{
    QString out;
    out.reserve(t.size());
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        // Every code starts one unit before a '+'.
        const qsizetype plus = t.indexOf(u'+', i + 1);
        if (plus < 0) {
            out += t.mid(i);
            break;
        }
        out += t.mid(i, plus - 1 - i);
        i = plus - 1;
        if (i < n - 3 && (t[i] == u'U' || t[i] == u'u') && t[i + 1] == u'+') {
            char32_t c = 0;
            const qsizetype end = readNumber<16>(t, i + 2, c);
            if (end > i + 2 && isConvertibleCodePoint(c)) {
                appendCodePoint(out, c);
                i = end;
                continue;
            }
        }
        out += t[i++];
    }
    return out;
}

QString decodeNcr(QStringView t)
{
    return replaceCodes(t, u'&', [](QStringView t, qsizetype i, QString &out) -> qsizetype {
        const qsizetype n = t.size();
        if (i >= n - 4 || t[i + 1] != u'#')
            return 0;
        const bool hex = t[i + 2] == u'x' || t[i + 2] == u'X';
        const qsizetype from = i + (hex ? 3 : 2);
        char32_t c = 0;
        const qsizetype end = hex ? readNumber<16>(t, from, c) : readNumber<10>(t, from, c);
        if (end <= from || end >= n || t[end] != u';' || !isConvertibleCodePoint(c))
            return 0;
        appendCodePoint(out, c);
        return end + 1 - i;
    });
}

QString decodePercentUtf8(QStringView t)
{
    return replaceCodes(t, u'%', [](QStringView t, qsizetype i, QString &out) {
        char32_t c = 0;
        const qsizetype used = utf8At(t, i, c);
        if (used > 0)
            appendCodePoint(out, c);
        return used;
    });
}

QString decodePercentEuc(QStringView t)
{
    std::optional<Cp932Codec> codec; // opened at the first pair
    return replaceCodes(t, u'%', [&codec](QStringView t, qsizetype i, QString &out) -> qsizetype {
        const int o = percentByteAt(t, i);
        if (o >= 0x20 && o <= 0x7E) {
            out += QChar(char16_t(o));
            return 3;
        }
        const int second = o >= 0 ? percentByteAt(t, i + 3) : -1;
        QString decoded;
        if (second >= 0xA1 && !codec)
            codec.emplace();
        if (o == 0x8E && second >= 0xA1 && second <= 0xDF) {
            const char b = char(second);
            decoded = codec->decode(QByteArrayView(&b, 1)); // a half-width katakana
        } else if (o >= 0xA1 && o <= 0xFE && second >= 0xA1 && second <= 0xFE) {
            // EUC-JP row and cell to a Shift JIS code.
            const int s1 = (o + 1) / 2 + (o < 0xDF ? 0x30 : 0x70);
            const int s2 = (o % 2) ? second - 0x61 + (second >= 0xE0 ? 1 : 0) : second - 2;
            const char sjis[2] = {char(s1), char(s2)};
            decoded = codec->decode(QByteArrayView(sjis, 2));
        }
        if (decoded.isEmpty())
            return 0;
        out += decoded;
        return 6;
    });
}

QString encodeNcr(QStringView t)
{
    QString out;
    out.reserve(t.size() * 8);
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = t[i].unicode();
        if (u < 0x21) {
            out += QChar(u);
            continue;
        }
        char32_t c = u;
        if (QChar::isHighSurrogate(u) && i + 1 < n && t[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(u, t[++i].unicode());
        out += QLatin1String("&#x");
        out += QString::number(uint(c), 16).rightJustified(2, u'0');
        out += u';';
    }
    return out;
}

namespace {

// Where the hexadecimal digits ending `text` start, when they are at least two and name a
// convertible code point (`code`); -1 otherwise.
qsizetype trailingCodeStart(QStringView text, char32_t &code)
{
    qsizetype start = text.size();
    while (start > 0 && hexDigitValue(text[start - 1].unicode()) >= 0)
        --start;
    if (text.size() - start < 2)
        return -1;
    readNumber<16>(text, start, code);
    return isConvertibleCodePoint(code) ? start : -1;
}

// Turns the hexadecimal digits just before the caret, or ending the selection, into their
// character.
void unicodeInputToChar(CVorlaneView &view)
{
    EditSurface &s = view.surface();
    const Selection sel = s.selection();
    if (s.length() == 0 || sel.end == 0)
        return;
    const QString text = s.text();
    const qsizetype from = sel.isEmpty() ? 0 : sel.start;
    const QStringView scanned = QStringView(text).mid(from, sel.end - from);
    if (scanned.size() < 2)
        return;
    char32_t code = 0;
    const qsizetype runStart = trailingCodeStart(scanned, code);
    if (runStart < 0)
        return;
    const int start = int(from + runStart);
    QString character;
    appendCodePoint(character, code);

    s.setSelection(start, sel.end);
    s.scrollCaret();
    if (!s.replaceSelection(character))
        return;
    const bool isMark =
        character.size() == 1
            ? isAttachedMark(character[0].unicode())
            : isSupplementaryVariationSelector(character[0].unicode(), character[1].unicode());
    // A mark stays unselected so that it keeps attaching to what comes before it.
    if (!sel.isEmpty() && !isMark)
        s.setSelection(start, start + int(character.size()));
}

void encodeNcrCommand(CVorlaneView &view)
{
    EditSurface &s = view.surface();
    const Selection sel = s.selection();
    if (sel.isEmpty())
        return;
    const QString text = s.text();
    view.WriteBack(false, encodeNcr(QStringView(text).mid(sel.start, sel.end - sel.start)));
}

constexpr RewriteRow kCommands[] = {
    {.id = ID_DECODE_U_PLUS, .rule = pureRule<decodeUPlus>},
    {.id = ID_DECODE_NCR, .rule = pureRule<decodeNcr>},
    {.id = ID_DECODE_PERCENT_UTF8, .rule = pureRule<decodePercentUtf8>},
    {.id = ID_DECODE_PERCENT_EUC, .rule = pureRule<decodePercentEuc>},
};

} // namespace

void registerCodeNotationCommands(CommandHandlers &handlers)
{
    registerRewrites(handlers, kCommands);
    handlers.bind(ID_UNICODE_INPUT_TO_CHAR, unicodeInputToChar);
    handlers.bind(ID_ENCODE_NCR, encodeNcrCommand);
}

} // namespace vorlane
