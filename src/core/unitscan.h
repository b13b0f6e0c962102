#pragma once

// Scans of a text for one or two code units, eight units at a time where the processor has the
// instructions for it: the line breaks of a capacity-size note are found and counted this way
// instead of unit by unit.

#include <QStringView>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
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

// The first index at or after `from` where text[i] is `unit`, or -1. Inline: a line of a few
// dozen units is searched without the cost of a call.
inline qsizetype findUnit(QStringView text, char16_t unit, qsizetype from = 0)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = std::max<qsizetype>(from, 0);
#ifdef __SSE2__
    const __m128i want = _mm_set1_epi16(short(unit));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        if (const unsigned m = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v, want))))
            return i + std::countr_zero(m) / 2;
    }
#endif
    for (; i < n; ++i) {
        if (d[i] == unit)
            return i;
    }
    return -1;
}

// The first index at or after `from` where text[i] is `a` or `b`, or -1.
inline qsizetype findEitherUnit(QStringView text, char16_t a, char16_t b, qsizetype from = 0)
{
    if (a == b)
        return findUnit(text, a, from);
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = std::max<qsizetype>(from, 0);
#ifdef __SSE2__
    const __m128i wantA = _mm_set1_epi16(short(a));
    const __m128i wantB = _mm_set1_epi16(short(b));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(v, wantA), _mm_cmpeq_epi16(v, wantB));
        if (const unsigned m = unsigned(_mm_movemask_epi8(hit)))
            return i + std::countr_zero(m) / 2;
    }
#endif
    for (; i < n; ++i) {
        if (d[i] == a || d[i] == b)
            return i;
    }
    return -1;
}

// How many times `unit` occurs in the text.
inline qsizetype countUnit(QStringView text, char16_t unit)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype count = 0;
#ifdef __SSE2__
    // Eight counters of sixteen bits, one per lane (a match is -1, subtracted), summed up before
    // any of them could pass the signed range the summing takes.
    const __m128i want = _mm_set1_epi16(short(unit));
    while (i + 8 <= n) {
        __m128i lanes = _mm_setzero_si128();
        const qsizetype blockEnd = std::min(n - 7, i + 8 * 0x7FFF);
        for (; i < blockEnd; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
            lanes = _mm_sub_epi16(lanes, _mm_cmpeq_epi16(v, want));
        }
        // Pairs of lanes added into four 32-bit sums.
        const __m128i sums = _mm_madd_epi16(lanes, _mm_set1_epi16(1));
        alignas(16) quint32 four[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(four), sums);
        count += qsizetype(four[0]) + four[1] + four[2] + four[3];
    }
#endif
    for (; i < n; ++i)
        count += d[i] == unit;
    return count;
}

} // namespace vorlane
