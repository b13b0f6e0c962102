#pragma once

namespace vorlane {

// Marks that attach to the character before them.

constexpr bool isCombiningMark(char16_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF)
        || (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF)
        || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x3099 && c <= 0x309A);
}

constexpr bool isVariationSelector(char16_t c)
{
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x180B && c <= 0x180D);
}

// A combining mark or a variation selector of the basic plane.
constexpr bool isAttachedMark(char16_t c)
{
    return isCombiningMark(c) || isVariationSelector(c);
}

// U+E0100-E01EF as its two units.
constexpr bool isSupplementaryVariationSelector(char16_t high, char16_t low)
{
    return high == 0xDB40 && low >= 0xDD00 && low < 0xDDF0;
}

} // namespace vorlane
