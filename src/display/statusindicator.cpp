/*
 * Produces the status bar's texts: the caret's line and column, the character counts of the
 * selection or of the whole text, and the code of a selection that is one character or one
 * composed sequence. It also gives the selection to use when a boundary falls between the halves
 * of a surrogate pair. indicatorText counts units with countUnits and asks codeText for a code
 * only when something is selected. With no selection it records the raw whole-text totals in
 * StatusCounting before adding the adjustments that runStatusBarSettings derives from those same
 * totals.
 */
#include "statusindicator.h"

#include "core/charclass.h"
#include "core/numbertext.h"

#include <algorithm>

namespace vorlane {

namespace {

bool isHigh(QChar c)
{
    return c.unicode() >= 0xD800 && c.unicode() <= 0xDBFF;
}
bool isLow(QChar c)
{
    return c.unicode() >= 0xDC00 && c.unicode() <= 0xDFFF;
}
bool isSupplementarySelector(QChar a, QChar b)
{
    // The surrogate pair of U+E0100 to U+E01EF, the supplementary variation selectors.
    return a.unicode() == 0xDB40 && b.unicode() >= 0xDD00 && b.unicode() < 0xDDF0;
}
bool isSkin(QChar a, QChar b)
{
    // The surrogate pair of U+1F3FB to U+1F3FF, the emoji skin tone modifiers.
    return a.unicode() == 0xD83C && b.unicode() >= 0xDFFB && b.unicode() <= 0xDFFF;
}
quint32 cp(QChar a, QChar b)
{
    // Standard surrogate decoding: D83D DE00 gives 0x3D * 1024 + 0x200 + 0x10000 = U+1F600.
    return (quint32(a.unicode()) - 0xD800) * 1024 + (quint32(b.unicode()) - 0xDC00) + 0x10000;
}

// "%u" or "%02X".
QString code(quint32 v, bool decimal)
{
    // Hex has at least two uppercase digits, so 9 shows as "09" in hex and "9" in decimal.
    return decimal ? QString::number(v)
                   : QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

const QString kSelectedPrefix = QStringLiteral(" \u3000\u3000\u3000選択範囲");
const QString kCodePrefix = QStringLiteral("選択範囲");
const QString kWholePrefix = QStringLiteral(" \u3000\u3000\u3000\u3000\u3000\u3000\u3000");

} // namespace

std::optional<std::pair<int, int>> surrogateFixup(QStringView text, const Selection &sel)
{
    // Between the halves of a pair: a low surrogate at the index with a high one before it.
    auto inPair = [&text](int i) {
        // A boundary is inside a pair only when a low surrogate sits at it and a high one just
        // before it, so index 0 and the end never qualify.
        return i > 0 && i < text.size() && isLow(text[i]) && isHigh(text[i - 1]);
    };
    const bool s = inPair(sel.start);
    const bool e = inPair(sel.end);
    if (!s && !e)
        return std::nullopt;
    // A bare caret inside a pair moves back to just before the high surrogate.
    if (sel.isEmpty())
        return std::pair{sel.start - 1, sel.start - 1};
    // Each affected boundary moves back one unit. For [3,6) with a pair at 4 and 5, the end
    // becomes 5, and the pair is returned as (anchor, caret), so a caret at the start puts the end
    // first.
    const int start = sel.start - (s ? 1 : 0);
    const int end = sel.end - (e ? 1 : 0);
    return sel.caretAtStart ? std::pair{end, start} : std::pair{start, end};
}

QString lineColumnText(QStringView text, int caret, int columnCharacter, bool baseZero,
                       const RunWidth &lineWidth, int referenceWidth)
{
    caret = std::clamp(caret, 0, int(text.size()));
    const QStringView before = text.left(caret);
    // Lines are numbered by the LFs before the caret, starting at 1.
    const quint64 line = 1 + quint64(countLineFeeds(before));
    int ls = caret;
    // The column is measured from the last CR or LF before the caret.
    while (ls > 0 && text[ls - 1] != u'\r' && text[ls - 1] != u'\n')
        --ls;
    const QStringView prefix = text.mid(ls, caret - ls);
    quint64 column = baseZero ? 0 : 1;
    if (columnCharacter == 2) {
        // Mode 2 counts UTF-16 units.
        column += prefix.size();
    } else if (columnCharacter == 1) {
        const qsizetype n = prefix.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar u = prefix[i];
            // In mode 1, attached marks and variation selector pairs add nothing, and a surrogate
            // pair adds one. Counting stops at a lone surrogate or a NUL unit.
            if (isAttachedMark(u))
                continue;
            if (i + 1 < n && isSupplementarySelector(u, prefix[i + 1])) {
                ++i;
                continue;
            }
            if (isHigh(u)) {
                if (i + 1 < n && isLow(prefix[i + 1])) {
                    ++column;
                    ++i;
                    continue;
                }
                break;
            }
            if (isLow(u) || u.unicode() == 0)
                break;
            ++column;
        }
    } else {
        // The reference width is at least 1, so the division cannot be by zero. The width is
        // rounded to the nearest column: a width of 25 with r = 8 gives (25 + 4) / 8 = 3.
        const int r = std::max(1, referenceWidth);
        column += quint64((lineWidth(prefix) + r / 2) / r);
    }
    return QStringLiteral(" %1 行，%2 列").arg(numberText(line), numberText(column));
}

QString codeText(QStringView s, bool decimal, const RunWidth &width)
{
    qsizetype n = s.size();
    // A trailing CR LF is dropped only when 1, 2, 3 or 5 units remain, so a character selected
    // together with its line break still gets a code.
    if (n >= 3 && s.endsWith(QLatin1String("\r\n"))) {
        const qsizetype m = n - 2;
        if (m == 1 || m == 2 || m == 3 || m == 5) {
            s = s.left(m);
            n = m;
        }
    }
    auto c = [decimal](quint32 v) { return code(v, decimal); };
    // Each length has its own shapes. Two units form a surrogate pair, a base with an attached
    // mark in parentheses, or two units drawn as one glyph in brackets. Four form an emoji with a
    // skin tone, for example "1F44D(1F3FB)". Five and seven form emoji joined by U+200D. Anything
    // else gives a null string.
    switch (n) {
    case 1:
        if (!isHigh(s[0]) && !isLow(s[0]))
            return c(s[0].unicode());
        break;
    case 2:
        if (isHigh(s[0]) && isLow(s[1]))
            return c(cp(s[0], s[1]));
        if (isAttachedMark(s[1]))
            return c(s[0].unicode()) + u'(' + c(s[1].unicode()) + u')';
        if (drawsAsOneGlyph(s, width))
            return c(s[0].unicode()) + u'[' + c(s[1].unicode()) + u']';
        break;
    case 3:
        if (isSupplementarySelector(s[1], s[2]))
            return c(s[0].unicode()) + u'(' + c(cp(s[1], s[2])) + u')';
        if (isHigh(s[1]) && drawsAsOneGlyph(s, width))
            return c(s[0].unicode()) + u'[' + c(cp(s[1], s[2])) + u']';
        break;
    case 4:
        if (isHigh(s[0]) && isLow(s[1]) && isSkin(s[2], s[3]))
            return c(cp(s[0], s[1])) + u'(' + c(cp(s[2], s[3])) + u')';
        break;
    case 5:
        if (isHigh(s[0]) && isLow(s[1]) && s[2].unicode() == 0x200D && isHigh(s[3]) && isLow(s[4]))
            return c(cp(s[0], s[1])) + u'(' + c(0x200D) + u')' + c(cp(s[3], s[4]));
        break;
    case 7:
        if (isHigh(s[0]) && isLow(s[1]) && isSkin(s[2], s[3]) && s[4].unicode() == 0x200D
            && isHigh(s[5]) && isLow(s[6]))
            return c(cp(s[0], s[1])) + u'(' + c(cp(s[2], s[3])) + QStringLiteral(")(") + c(0x200D)
                   + u')' + c(cp(s[5], s[6]));
        break;
    default:
        break;
    }
    return {};
}

QString indicatorText(QStringView text, int start, int end, StatusCounting &counting,
                      const RunWidth &width, const UnitCounts *whole)
{
    const bool selected = start < end;
    const QStringView counted = selected ? text.mid(start, end - start) : text;
    // The surface's whole-text counts are used only when nothing is selected; a selection is
    // always counted here.
    const UnitCounts units = !selected && whole ? *whole : countUnits(counted);
    const qint64 half = units.half;
    const qint64 full = units.full;
    if (selected) {
        const QString code = codeText(counted, counting.decimalCodes, width);
        if (!code.isNull()) {
            // The width is given in full-width columns, with a half-width unit counting as 0.5:
            // "a" shows "1 (0.5)".
            return QStringLiteral("%1 文字数 %2 (%3%4) (ｺｰﾄﾞ %5)")
                .arg(kCodePrefix, numberText(quint64(half + full)),
                     numberText(quint64(half / 2 + full)),
                     half % 2 ? QStringLiteral(".5") : QString(), code);
        }
    }
    qint64 t = half + full;
    // d counts half-width units, with each full-width unit counting as 2.
    qint64 d = half + 2 * full;
    if (!selected) {
        // Raw totals are stored before adjusting, since runStatusBarSettings derives new
        // adjustments from them.
        counting.charTotal = t;
        counting.halfTotal = d;
        t = std::max<qint64>(0, t + counting.charAdjust);
        d = std::max<qint64>(0, d + counting.halfAdjust);
    }
    // Three half-width and two full-width units give t = 5 and d = 7, shown as "5 (3.5)".
    return QStringLiteral("%1 文字数 %2 (%3%4)")
        .arg(selected ? kSelectedPrefix : kWholePrefix, numberText(quint64(t)),
             numberText(quint64(d / 2)), d % 2 ? QStringLiteral(".5") : QString());
}

} // namespace vorlane
