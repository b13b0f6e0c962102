#pragma once

// Scans of a text for one or two code units, eight units at a time where the processor has the
// instructions for it: the line breaks of a capacity-size note are found and counted this way
// instead of unit by unit.

#include <QStringView>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <bit>

namespace vorlane {

// Calls at(i) for every index i, in increasing order, where text[i] is `a` or `b`.
template <typename At>
void forEachUnit(QStringView text, char16_t a, char16_t b, At at)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i wantA = _mm_set1_epi16(short(a));
    const __m128i wantB = _mm_set1_epi16(short(b));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(v, wantA), _mm_cmpeq_epi16(v, wantB));
        // Two mask bits per unit.
        for (unsigned m = unsigned(_mm_movemask_epi8(hit)); m != 0; m &= m - 1, m &= m - 1)
            at(i + std::countr_zero(m) / 2);
    }
#endif
    for (; i < n; ++i) {
        if (d[i] == a || d[i] == b)
            at(i);
    }
}

template <typename At>
void forEachUnit(QStringView text, char16_t unit, At at)
{
    forEachUnit(text, unit, unit, at);
}

// How many times `unit` occurs in the text.
inline qsizetype countUnit(QStringView text, char16_t unit)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype count = 0;
#ifdef __SSE2__
    const __m128i want = _mm_set1_epi16(short(unit));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        count += std::popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v, want)))) / 2;
    }
#endif
    for (; i < n; ++i)
        count += d[i] == unit;
    return count;
}

} // namespace vorlane
