/*
 * Works out what the letter shape viewer shows for a selection: whether it is one character the
 * viewer can draw (one unit, a surrogate pair, a base with a mark or selector, an emoji with
 * modifier or joiner) or an HTML colour, how to step to the next or previous such character, and
 * the captions giving its UTF-8 bytes, Shift JIS code or colour values. The tests read the text by
 * unit index through small helpers that check the range, so an index past either end just fails
 * the test. glyphPixelSize picks the font size at which the glyph fits the window.
 */
#include "lettershape.h"

#include "core/charclass.h"
#include "core/cp932.h"

#include <QStringList>

namespace vorlane {

namespace {

bool isHigh(QStringView s, qsizetype i)
{
    return i >= 0 && i < s.size() && isHighSurrogateUnit(s[i]);
}
bool isLow(QStringView s, qsizetype i)
{
    return i >= 0 && i < s.size() && isLowSurrogateUnit(s[i]);
}
// A surrogate pair starting at i.
bool pairAt(QStringView s, qsizetype i)
{
    return isHigh(s, i) && isLow(s, i + 1);
}
bool modifierAt(QStringView s, qsizetype i)
{
    return i >= 0 && i + 1 < s.size() && isEmojiModifier(s[i], s[i + 1]);
}
bool joinerAt(QStringView s, qsizetype i)
{
    return i >= 0 && i < s.size() && isZeroWidthJoiner(s[i]);
}
// Units a step passes over: blanks and controls up to U+0020, and the ideographic space.
bool isPassedOver(QChar c)
{
    // Tab, CR, LF and U+0020 all qualify; U+3000 is the only one above U+0020.
    return c.unicode() <= 0x20 || c.unicode() == 0x3000;
}

// "%02X".
QString hex2(uint v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

char32_t pairCode(QChar hi, QChar lo)
{
    return QChar::surrogateToUcs4(hi, lo);
}

// "%02X %02X ..." of the UTF-8 bytes of a code point.
QString utf8Bytes(char32_t cp)
{
    // Qt does the UTF-8 encoding: U+00E9 gives "C3 A9", U+1F600 gives "F0 9F 98 80".
    const QByteArray bytes = QString::fromUcs4(&cp, 1).toUtf8();
    QString out;
    for (char b : bytes) {
        if (!out.isEmpty())
            out += u' ';
        out += hex2(uchar(b));
    }
    return out;
}

const QString kUnformed = QStringLiteral("[ ? ]");

// The bytes of a single unit, or "[ ? ]" for a lone surrogate.
QString unitBytes(QChar c)
{
    // A lone surrogate has no UTF-8 form, so the marker is shown instead.
    return c.isSurrogate() ? kUnformed : utf8Bytes(c.unicode());
}

// The bytes of the pair at `i`, or "[ ? ]" when none stands there.
QString pairBytes(QStringView s, qsizetype i)
{
    return pairAt(s, i) ? utf8Bytes(pairCode(s[i], s[i + 1])) : kUnformed;
}

// The second unit of a two-unit character: marks in parentheses, anything else in brackets.
QString attachedUnitBytes(QChar c)
{
    if (c.isSurrogate())
        return kUnformed;
    const char16_t u = c.unicode();
    const QString b = utf8Bytes(u);
    bool round = false;
    // Between U+0080 and U+07FF only U+0300 to U+036F count as marks; above, isAttachedMark
    // decides; ASCII never does. U+0301 gives "(CC 81)".
    if (u >= 0x80 && u < 0x800)
        round = u >= 0x300 && u <= 0x36F;
    else if (u >= 0x800)
        round = isAttachedMark(c);
    return round ? u'(' + b + u')' : u'[' + b + u']';
}

const QString kPrefix6 = QStringLiteral("文字形状確認      UTF-8  ");
const QString kPrefix5 = QStringLiteral("文字形状確認     UTF-8  ");

} // namespace

QStringView letterShapeText(QStringView s)
{
    const qsizetype n = s.size();
    // Trims a trailing CR LF only when 1, 2, 3, 5 or 7 units remain: "a\r\n" gives "a", while a
    // six-unit selection is left whole.
    if ((n == 3 || n == 4 || n == 5 || n == 7 || n == 9) && s.endsWith(u"\r\n"))
        return s.first(n - 2);
    return s;
}

bool isHtmlColourText(QStringView s)
{
    if (s.size() != 7 || s[0] != u'#')
        return false;
    for (qsizetype i = 1; i < 7; ++i) {
        if (hexDigitValue(s[i]) < 0)
            return false;
    }
    return true;
}

bool letterShapeAvailable(QStringView selected, const RunWidth &width)
{
    const QStringView s = letterShapeText(selected);
    switch (s.size()) {
    case 1:
        // One visible unit: blanks, controls, the ideographic space and lone surrogates are
        // refused.
        return s[0].unicode() > 0x20 && s[0].unicode() != 0x3000 && !s[0].isSurrogate();
    case 2:
        // A surrogate pair, a base with a mark, or any two units the measurer draws as one glyph.
        return pairAt(s, 0) || isAttachedMark(s[1]) || drawsAsOneGlyph(s, width);
    case 3:
        // A base followed by a supplementary selector pair, or a unit and a pair drawn as one
        // glyph.
        return supplementarySelectorAt(s, 1) || (pairAt(s, 1) && drawsAsOneGlyph(s, width));
    case 4:
        return pairAt(s, 0) && modifierAt(s, 2);
    case 5:
        // Emoji, zero width joiner, emoji.
        return pairAt(s, 0) && joinerAt(s, 2) && pairAt(s, 3);
    case 7:
        // Either an HTML colour such as "#1A2B3C", or emoji, modifier, joiner, emoji.
        return isHtmlColourText(s)
               || (pairAt(s, 0) && modifierAt(s, 2) && joinerAt(s, 4) && pairAt(s, 5));
    default:
        return false;
    }
}

std::optional<CharSpan> stepForward(QStringView s, int from)
{
    const qsizetype n = s.size();
    // First skips units that cannot start a character: blanks, marks, lone low surrogates and
    // selector pairs with no base before them.
    qsizetype i = std::max(0, from);
    while (i < n) {
        if (supplementarySelectorAt(s, i))
            i += 2;
        else if (isPassedOver(s[i]) || isAttachedMark(s[i]) || isLowSurrogateUnit(s[i]))
            ++i;
        else
            break;
    }
    if (i >= n)
        return std::nullopt;
    qsizetype end = i + 1;
    // From a BMP base the span takes at most one mark or one selector pair; "e" with U+0301 from 0
    // gives {0, 2}. From a high surrogate it takes the pair, then a modifier, then one joiner with
    // the next pair.
    if (!isHighSurrogateUnit(s[i])) {
        if (end < n && isAttachedMark(s[end]))
            end += 1;
        else if (supplementarySelectorAt(s, end))
            end += 2;
    } else {
        if (!isLow(s, end))
            return std::nullopt;
        ++end;
        if (modifierAt(s, end))
            end += 2;
        if (joinerAt(s, end) && pairAt(s, end + 1))
            end += 3;
    }
    return CharSpan{int(i), int(end)};
}

std::optional<CharSpan> stepBack(QStringView s, int from)
{
    qsizetype i = std::min<qsizetype>(from, s.size());
    // Blanks before `from` are passed over first, so stepping back from the end of "a " gives {0,
    // 1}.
    while (i > 0 && isPassedOver(s[i - 1]))
        --i;
    // A high surrogate just before the position means a split pair; no span is given.
    if (i <= 0 || isHighSurrogateUnit(s[i - 1]))
        return std::nullopt;
    const QChar b = s[i - 1];
    if (!isLowSurrogateUnit(b)) {
        if (!isAttachedMark(b))
            return CharSpan{int(i - 1), int(i)};
        if (i < 2)
            return std::nullopt;
        const QChar base = s[i - 2];
        // The mark needs a plain BMP base; a mark after another mark, a blank or a surrogate gives
        // no span.
        if (base.isSurrogate() || isAttachedMark(base) || isPassedOver(base))
            return std::nullopt;
        return CharSpan{int(i - 2), int(i)};
    }
    if (!isHigh(s, i - 2))
        return std::nullopt;
    qsizetype start = i - 2;
    // A selector pair needs a base of at least U+0100 before it; Latin-1 bases are refused.
    if (supplementarySelectorAt(s, start)) {
        if (start < 1 || s[start - 1].unicode() < 0x100 || isLowSurrogateUnit(s[start - 1]))
            return std::nullopt;
        return CharSpan{int(start - 1), int(i)};
    }
    // Before a trailing emoji pair, takes a preceding emoji when the pair is a modifier, else a
    // joiner with the emoji before it, that one possibly after a modifier of its own.
    if (modifierAt(s, start)) {
        if (pairAt(s, start - 2))
            start -= 2;
    } else if (joinerAt(s, start - 1) && pairAt(s, start - 3)) {
        start -= 3;
        if (modifierAt(s, start) && pairAt(s, start - 2))
            start -= 2;
    }
    return CharSpan{int(start), int(i)};
}

QString multiLetterText(QStringView selected)
{
    QString out;
    out.reserve(selected.size());
    for (QChar c : selected) {
        // Only CR, LF, tab and U+0020 are dropped; the ideographic space stays.
        if (c != u'\r' && c != u'\n' && c != u'\t' && c != u' ')
            out += c;
    }
    return out;
}

int multiLetterCount(QStringView s)
{
    // For a non-modifier emoji, modifier, joiner and emoji (seven units) the count is 2: the
    // modifier and the joiner add nothing.
    int count = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Marks and joiners never count alone; a selector pair is passed over with its second
        // unit.
        if (isAttachedMark(c) || isZeroWidthJoiner(c))
            continue;
        if (supplementarySelectorAt(s, i)) {
            ++i;
            continue;
        }
        if (pairAt(s, i)) {
            // A modifier right after another emoji belongs to it.
            if (!(modifierAt(s, i) && i >= 2 && pairAt(s, i - 2)))
                ++count;
            ++i;
            continue;
        }
        ++count;
    }
    return count;
}

QString letterShapeCaption(QStringView s)
{
    // Each case follows a unit layout letterShapeAvailable accepts, grouping the UTF-8 bytes by
    // the parts of the character.
    switch (s.size()) {
    case 1:
        return kPrefix6 + unitBytes(s[0]);
    case 2:
        if (pairAt(s, 0))
            return kPrefix6 + pairBytes(s, 0);
        return kPrefix5 + unitBytes(s[0]) + u' ' + attachedUnitBytes(s[1]);
    case 3: {
        QString pair = pairBytes(s, 1);
        // Only a well-formed pair is wrapped: in parentheses for a supplementary selector, in
        // brackets otherwise.
        if (pair != kUnformed)
            pair = supplementarySelectorAt(s, 1) ? u'(' + pair + u')' : u'[' + pair + u']';
        return kPrefix5 + unitBytes(s[0]) + u' ' + pair;
    }
    case 4:
        return kPrefix5 + pairBytes(s, 0) + QStringLiteral(" (") + pairBytes(s, 2) + u')';
    case 5:
        return QStringLiteral("文字形状確認   ") + pairBytes(s, 0) + QStringLiteral(" (")
               + unitBytes(s[2]) + QStringLiteral(") ") + pairBytes(s, 3);
    case 7:
        return QStringLiteral("文字   ") + pairBytes(s, 0) + QStringLiteral(" (") + pairBytes(s, 2)
               + QStringLiteral(") (") + unitBytes(s[4]) + QStringLiteral(") ") + pairBytes(s, 5);
    default:
        return QStringLiteral("文字形状確認");
    }
}

QString shiftJisLine(QStringView s, Cp932Codec &codec)
{
    const QString none = QStringLiteral("シフトJISコード対象外");
    // Only a single BMP unit can have a code; pairs and longer texts get the `none` line.
    if (s.size() != 1 || s[0].isSurrogate())
        return none;
    const char16_t u = s[0].unicode();
    unsigned char b[2] = {0, 0};
    // ASCII is its own single byte; other units go through the codec, whose result is used as the
    // byte count.
    const int n = u < 0x80 ? (b[0] = uchar(u), 1) : codec.encode(u, b);
    // Zero bytes, a '?' byte, or one byte below 0x80 for a non-ASCII unit all give the `none`
    // line.
    if (n == 0 || (u >= 0x80 && (b[0] == '?' || (n == 1 && b[0] < 0x80))))
        return none;
    QString line = QStringLiteral("Shift JIS  ") + hex2(b[0]);
    if (n == 2)
        line += u' ' + hex2(b[1]);
    return line;
}

QString multiCodeLine(QStringView s)
{
    QStringList codes;
    for (qsizetype i = 0; i < s.size(); ++i) {
        uint v = s[i].unicode();
        // Code points, not units: a pair prints as one value, U+1F600 as "1F600", since hex2 only
        // pads to two digits.
        if (pairAt(s, i)) {
            v = pairCode(s[i], s[i + 1]);
            ++i;
        }
        codes << hex2(v);
    }
    return codes.join(u' ');
}

HtmlColour parseHtmlColour(QStringView s)
{
    uint v = 0;
    // Reads at most six digits after the first unit and stops at the first non-digit, so "#12"
    // gives 0x12: red 0, green 0, blue 18.
    for (qsizetype i = 1; i < s.size() && i <= 6; ++i) {
        const int d = hexDigitValue(s[i]);
        if (d < 0)
            break;
        v = v * 16 + uint(d);
    }
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

QString htmlColourCaption(const HtmlColour &c)
{
    return QStringLiteral("HTML色確認      Red : %1,  Green : %2,  Blue : %3")
        .arg(c.red)
        .arg(c.green)
        .arg(c.blue);
}

QString whiteLabel(QStringView text)
{
    // Any upper-case hex letter makes the label upper case: "#1A2b3c" gives "#FFFFFF", "#123456"
    // gives "#ffffff".
    for (QChar c : text) {
        if (c >= u'A' && c <= u'F')
            return QStringLiteral("#FFFFFF");
    }
    return QStringLiteral("#ffffff");
}

} // namespace vorlane

namespace vorlane {

int glyphPixelSize(int startSize, int areaWidth, int clientWidth,
                   const std::function<int(int size)> &widthAt)
{
    // First a proportional guess aimed at 70 % of areaWidth: start 200, width 1000, area 500 gives
    // 200 × 500 × 7 / 10000 = 70.
    int size = std::max(1, startSize);
    const int w = widthAt(size);
    if (w > areaWidth && w > 0)
        size = std::max(1, int(qint64(size) * areaWidth * 7 / (qint64(w) * 10)));
    // A few rounds at most: each one shrinks the size by at least 2 %.
    for (int round = 0; round < 8; ++round) {
        const int laid = widthAt(size);
        if (laid < clientWidth || size <= 1)
            break;
        // Scales by clientWidth over the laid width plus 2 %: size 70 laid at 420 in a client of
        // 400 gives 70 × 400 / 428.4, truncated to 65; a size of 1 ends the loop.
        size = std::max(1, int(size * double(clientWidth) / (laid * 1.02)));
    }
    return size;
}

} // namespace vorlane
