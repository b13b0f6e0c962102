#include "widthmap.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <array>
#include <memory>

namespace vorlane {

namespace {

constexpr char16_t kCombiningVoiced = 0x3099;
constexpr char16_t kCombiningSemiVoiced = 0x309A;
constexpr char16_t kSpacingVoiced = 0x309B;
constexpr char16_t kSpacingSemiVoiced = 0x309C;
constexpr char16_t kHalfVoiced = 0xFF9E;
constexpr char16_t kHalfSemiVoiced = 0xFF9F;
constexpr char16_t kHalfKanaFirst = 0xFF61;
constexpr char16_t kHalfKanaLast = 0xFF9F;

// Both directions over the basic plane (every compatibility pair lives there). A half-width entry
// may need two units (a katakana with its mark), so it holds the second unit in the high half.
struct WidthTables
{
    std::array<char32_t, 0x10000> half; // unit -> one or two half-width units
    std::array<char16_t, 0x10000> full; // unit -> full-width unit
    // A half-width katakana followed by a half-width voiced (0) or semi-voiced (1) mark: the
    // full-width katakana that holds both, or 0 when there is none.
    std::array<std::array<char16_t, 2>, kHalfKanaLast - kHalfKanaFirst + 1> joined;

    WidthTables()
    {
        for (char32_t c = 0; c < 0x10000; ++c) {
            half[c] = c;
            full[c] = char16_t(c);
        }
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2 *nfkc = icu::Normalizer2::getNFKCInstance(status);
        const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
        if (U_FAILURE(status))
            return;

        // The wide and narrow compatibility decompositions are the pairs.
        for (UChar32 c = 0; c < 0x10000; ++c) {
            const int type = u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE);
            if (type != U_DT_WIDE && type != U_DT_NARROW)
                continue;
            icu::UnicodeString d;
            if (!nfkc->getRawDecomposition(c, d) || d.length() != 1)
                continue;
            const char16_t other = d.charAt(0);
            if (type == U_DT_WIDE) { // c is the full-width form of `other`
                half[c] = other;
                if (full[other] == other)
                    full[other] = char16_t(c);
            } else { // c is the half-width form of `other`
                full[c] = other;
                if (half[other] == other)
                    half[other] = char16_t(c);
            }
        }
        // The half-width marks stand alone: they widen to the spacing marks, and both the spacing
        // and the combining marks narrow to them.
        full[kHalfVoiced] = kSpacingVoiced;
        full[kHalfSemiVoiced] = kSpacingSemiVoiced;
        half[kCombiningVoiced] = half[kSpacingVoiced] = kHalfVoiced;
        half[kCombiningSemiVoiced] = half[kSpacingSemiVoiced] = kHalfSemiVoiced;

        // Katakana with a mark split into a half-width katakana and a half-width mark.
        for (UChar32 c = 0x30A1; c <= 0x30FA; ++c) {
            icu::UnicodeString d;
            if (!nfc->getDecomposition(c, d) || d.length() != 2)
                continue;
            const char16_t base = d.charAt(0);
            const char16_t mark = d.charAt(1);
            if (half[base] == base || (mark != kCombiningVoiced && mark != kCombiningSemiVoiced))
                continue;
            half[c] = half[base] | (char32_t(half[mark]) << 16);
        }
        for (char16_t h = kHalfKanaFirst; h <= kHalfKanaLast; ++h) {
            for (int m = 0; m < 2; ++m) {
                const UChar32 j =
                    nfc->composePair(full[h], m ? kCombiningSemiVoiced : kCombiningVoiced);
                joined[h - kHalfKanaFirst][m] = j > 0 && j < 0x10000 ? char16_t(j) : 0;
            }
        }
    }
};

const WidthTables &tables()
{
    static const std::unique_ptr<WidthTables> t = std::make_unique<WidthTables>();
    return *t;
}

} // namespace

QString toHalfWidth(QStringView text)
{
    const WidthTables &t = tables();
    QString out(text.size() * 2, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    char16_t *const start = o;
    for (const QChar qc : text) {
        const char32_t m = t.half[qc.unicode()];
        *o++ = char16_t(m);
        if (m > 0xFFFF)
            *o++ = char16_t(m >> 16);
    }
    out.truncate(o - start);
    return out;
}

QString toFullWidth(QStringView text)
{
    const WidthTables &t = tables();
    QString out(text.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    char16_t *const start = o;
    const qsizetype n = text.size();
    const char16_t *in = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c >= kHalfKanaFirst && c <= kHalfKanaLast && i + 1 < n
            && (in[i + 1] == kHalfVoiced || in[i + 1] == kHalfSemiVoiced)) {
            const char16_t j = t.joined[c - kHalfKanaFirst][in[i + 1] == kHalfSemiVoiced];
            if (j) {
                *o++ = j;
                ++i;
                continue;
            }
        }
        *o++ = t.full[c];
    }
    out.truncate(o - start);
    return out;
}

} // namespace vorlane
