#include "textmeasurer.h"

#include <array>
#include <atomic>
#include <unicode/uchar.h>

namespace vorlane {

namespace {

int lookUpWidth(char32_t cp)
{
    if ((cp >= 0x180B && cp <= 0x180D) || (cp >= 0xFE00 && cp <= 0xFE0F)
        || (cp >= 0xE0100 && cp <= 0xE01EF))
        return 0;
    const int8_t cat = u_charType(UChar32(cp));
    if (cat == U_NON_SPACING_MARK || cat == U_ENCLOSING_MARK || cat == U_FORMAT_CHAR)
        return 0;
    const int eaw = u_getIntPropertyValue(UChar32(cp), UCHAR_EAST_ASIAN_WIDTH);
    if (eaw == U_EA_WIDE || eaw == U_EA_FULLWIDTH)
        return 16;
    return 8;
}

} // namespace

int FixedPitchMeasurer::codePointWidth(char32_t cp)
{
    if (cp < 0xA0)
        return 8; // ASCII and the C0 and C1 controls: neither marks nor wide
    if (cp > 0xFFFF)
        return lookUpWidth(cp);
    // The BMP's widths are looked up once each: 0 unknown, otherwise width / 8 + 1.
    static std::array<std::atomic<signed char>, 0x10000> known{};
    std::atomic<signed char> &slot = known[cp];
    int coded = slot.load(std::memory_order_relaxed);
    if (coded == 0) {
        coded = lookUpWidth(cp) / 8 + 1;
        slot.store(static_cast<signed char>(coded), std::memory_order_relaxed);
    }
    return (coded - 1) * 8;
}

int FixedPitchMeasurer::width(QStringView run) const
{
    int w = 0;
    const qsizetype n = run.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t cp = run[i].unicode();
        if (cp < 0xA0) {
            w += 8; // the common case, without a call
            continue;
        }
        if (QChar::isHighSurrogate(cp) && i + 1 < n && run[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(run[i], run[i + 1]);
            ++i;
        }
        w += codePointWidth(cp);
    }
    return w;
}

void FixedPitchMeasurer::prefixWidths(QStringView run, std::span<int> out) const
{
    // The same sums as width(): a high surrogate counts alone until its low half completes the
    // pair, when the pair's width replaces it.
    int w = 0;
    const qsizetype n = std::min(run.size(), qsizetype(out.size()));
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = run[i];
        if (c.isHighSurrogate() && i + 1 < run.size() && run[i + 1].isLowSurrogate()) {
            out[size_t(i)] = w + codePointWidth(c.unicode());
            if (i + 1 < n) {
                w += codePointWidth(QChar::surrogateToUcs4(c, run[i + 1]));
                out[size_t(++i)] = w;
            }
            continue;
        }
        w += codePointWidth(c.unicode());
        out[size_t(i)] = w;
    }
}

} // namespace vorlane
