#include "unitcounts.h"

namespace vorlane {

namespace {

// Units per block: the inner loops have a fixed trip count, which the compiler turns into vector
// steps without needing a tail; the 16-bit block sums cannot overflow.
constexpr qsizetype kBlock = 64;

inline unsigned isHalf(char16_t u)
{
    return unsigned(u == u'\n') | unsigned(u == u'\t') | unsigned(char16_t(u - 0x20) <= 0xDF);
}

inline unsigned isFull(char16_t u)
{
    return unsigned(u >= 0x100);
}

} // namespace

UnitCounts countUnits(QStringView text)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    UnitCounts c;
    qsizetype i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        quint16 half = 0;
        quint16 full = 0;
        for (qsizetype k = 0; k < kBlock; ++k) {
            half += quint16(isHalf(d[i + k]));
            full += quint16(isFull(d[i + k]));
        }
        c.half += half;
        c.full += full;
    }
    for (; i < n; ++i) {
        c.half += isHalf(d[i]);
        c.full += isFull(d[i]);
    }
    return c;
}

qsizetype countLineFeeds(QStringView text)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        quint16 block = 0;
        for (qsizetype k = 0; k < kBlock; ++k)
            block += quint16(d[i + k] == u'\n');
        count += block;
    }
    for (; i < n; ++i)
        count += d[i] == u'\n';
    return count;
}

} // namespace vorlane
