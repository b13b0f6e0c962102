#pragma once

#include <QChar>
#include <QStringView>

namespace vorlane {

// Classes of single UTF-16 code units (and of two-unit sequences where named), with the exact
// ranges every tool tests against.

// Word character: ASCII digits and letters, and the underscore.
constexpr bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')
           || u == u'_';
}

constexpr bool isLineBreakUnit(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Half-width blank: space or tab.
constexpr bool isHalfBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

constexpr bool isFullWidthSpace(QChar c)
{
    return c.unicode() == 0x3000;
}

// Blank: a half-width blank or the full-width space U+3000.
constexpr bool isBlank(QChar c)
{
    return isHalfBlank(c) || isFullWidthSpace(c);
}

constexpr bool isInvisibleFormatChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x1E && u <= 0x1F) || (u >= 0x200C && u <= 0x200F) || (u >= 0x202A && u <= 0x202E)
           || (u >= 0x206A && u <= 0x206F);
}

// U+0020 to U+007F, DEL included.
constexpr bool isAsciiChar(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7F;
}

constexpr bool isHalfWidthKatakana(QChar c)
{
    return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F;
}

constexpr bool isHighSurrogateUnit(QChar c)
{
    return c.unicode() >= 0xD800 && c.unicode() <= 0xDBFF;
}

constexpr bool isLowSurrogateUnit(QChar c)
{
    return c.unicode() >= 0xDC00 && c.unicode() <= 0xDFFF;
}

constexpr bool isCombiningMark(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0300 && u <= 0x036F) || (u >= 0x1AB0 && u <= 0x1AFF)
           || (u >= 0x1DC0 && u <= 0x1DFF) || (u >= 0x20D0 && u <= 0x20FF)
           || (u >= 0xFE20 && u <= 0xFE2F) || (u >= 0x3099 && u <= 0x309A);
}

constexpr bool isVariationSelector(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0xFE00 && u <= 0xFE0F) || (u >= 0x180B && u <= 0x180D);
}

// A combining mark or a variation selector: a single unit that belongs to the character before.
constexpr bool isAttachedMark(QChar c)
{
    return isCombiningMark(c) || isVariationSelector(c);
}

// U+E0100 to U+E01EF: the unit U+DB40 followed by a unit in U+DD00 to U+DDEF.
constexpr bool isSupplementaryVariationSelector(QChar first, QChar second)
{
    return first.unicode() == 0xDB40 && second.unicode() >= 0xDD00 && second.unicode() < 0xDDF0;
}

// The supplementary variation selector that starts at `i` of `s`, if one does.
constexpr bool supplementarySelectorAt(QStringView s, qsizetype i)
{
    return i >= 0 && i + 1 < s.size() && isSupplementaryVariationSelector(s[i], s[i + 1]);
}

// Whether the unit at `i` of `s` attaches to the one before it: an attached mark or the start of
// a supplementary variation selector.
constexpr bool attachesAt(QStringView s, qsizetype i)
{
    return i >= 0 && i < s.size() && (isAttachedMark(s[i]) || supplementarySelectorAt(s, i));
}

constexpr bool isZeroWidthJoiner(QChar c)
{
    return c.unicode() == 0x200D;
}

// U+1F3FB to U+1F3FF: the unit U+D83C followed by a unit in U+DFFB to U+DFFF.
constexpr bool isEmojiModifier(QChar first, QChar second)
{
    return first.unicode() == 0xD83C && second.unicode() >= 0xDFFB && second.unicode() <= 0xDFFF;
}

// The value of a hexadecimal digit of either case, or -1.
constexpr int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace vorlane
