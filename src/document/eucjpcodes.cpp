#include "eucjpcodes.h"

#include "core/unitcodes.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <memory>
#include <vector>

namespace vorlane {

namespace {

constexpr quint32 kNoCode = 0xFFFFFFFF;

// The six codes whose JIS form ICU reads as the Windows form: (Windows form, JIS form, code).
constexpr struct
{
    char16_t windowsForm;
    char16_t jisForm;
    quint16 code;
} kJisForms[] = {
    {0xFF5E, 0x301C, 0xA1C1}, // WAVE DASH
    {0x2225, 0x2016, 0xA1C2}, // DOUBLE VERTICAL LINE
    {0xFF0D, 0x2212, 0xA1DD}, // MINUS SIGN
    {0xFFE0, 0x00A2, 0xA1F1}, // CENT SIGN
    {0xFFE1, 0x00A3, 0xA1F2}, // POUND SIGN
    {0xFFE2, 0x00AC, 0xA2CC}, // NOT SIGN
};

// Rows of JIS X 0208 and JIS X 0212 that the standards fill, by their EUC-JP byte.
bool standard0208Row(uchar lead)
{
    return (lead >= 0xA1 && lead <= 0xA8) || (lead >= 0xB0 && lead <= 0xF4);
}

bool standard0212Row(uchar row)
{
    return row == 0xA2 || row == 0xA6 || row == 0xA7 || (row >= 0xA9 && row <= 0xAB)
           || (row >= 0xB0 && row <= 0xED);
}

bool standardCode(QByteArrayView b)
{
    const auto at = [&b](qsizetype i) { return uchar(b[i]); };
    switch (b.size()) {
    case 1: // ASCII, and C1 controls as themselves
        return at(0) < 0x8E || (at(0) >= 0x90 && at(0) <= 0x9F);
    case 2:
        if (at(0) == 0x8E)
            return at(1) >= 0xA1 && at(1) <= 0xDF;
        return standard0208Row(at(0)) && at(1) >= 0xA1 && at(1) <= 0xFE;
    case 3:
        return at(0) == 0x8F && standard0212Row(at(1)) && at(2) >= 0xA1 && at(2) <= 0xFE;
    }
    return false;
}

quint32 packed(QByteArrayView b)
{
    quint32 v = 0;
    for (const char c : b)
        v = v << 8 | uchar(c);
    return v | quint32(b.size()) << 24;
}

// Every JIS X 0212 code of the standard rows, read by ICU: (unit, code) through `visit`.
template <typename Visit>
void forEach0212Code(Visit visit)
{
    QByteArray codes;
    for (int row = 0xA1; row <= 0xFE; ++row) {
        if (!standard0212Row(uchar(row)))
            continue;
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            const char code[3] = {char(0x8F), char(row), char(cell)};
            codes.append(code, 3);
        }
    }
    std::vector<int32_t> offsets;
    const DecodedText d = decodeWithConverter(codes, "EUC-JP", &offsets);
    for (qsizetype i = 0; i < d.text.size(); ++i) {
        const qsizetype at = offsets[size_t(i)];
        if (d.text[i].unicode() != 0xFFFD && at % 3 == 0)
            visit(d.text[i].unicode(), QByteArrayView(codes).sliced(at, 3));
    }
}

// The code of every basic-plane unit, its length in the top byte and the bytes below.
const std::vector<quint32> &eucJpTable()
{
    static const std::vector<quint32> table = [] {
        std::vector<quint32> t(0x10000, kNoCode);
        forEachUnitCode("EUC-JP", [&t](char16_t u, QByteArrayView b) {
            if (standardCode(b))
                t[u] = packed(b);
        });
        for (const auto &f : kJisForms) {
            t[f.windowsForm] = kNoCode;
            t[f.jisForm] = quint32(2) << 24 | f.code;
        }
        // What ICU writes in a vendor row (or not at all) and JIS X 0212 holds.
        forEach0212Code([&t](char16_t u, QByteArrayView b) {
            if (t[u] == kNoCode)
                t[u] = packed(b);
        });
        return t;
    }();
    return table;
}

} // namespace

int eucJpEncode(char16_t c, unsigned char bytes[3])
{
    const quint32 code = eucJpTable()[c];
    if (code == kNoCode)
        return 0;
    const int n = int(code >> 24);
    for (int i = 0; i < n; ++i)
        bytes[i] = uchar(code >> (8 * (n - 1 - i)));
    return n;
}

DecodedText decodeEucJp(QByteArrayView bytes)
{
    std::vector<int32_t> offsets;
    DecodedText d = decodeWithConverter(bytes, "EUC-JP", &offsets);
    // ICU reads the six codes as the Windows forms; the same units also come from codes outside
    // JIS X 0208 (8F A2 B7, FC FB), which keep them.
    for (qsizetype i = 0; i < d.text.size(); ++i) {
        const char16_t u = d.text[i].unicode();
        const qsizetype from = offsets[size_t(i)];
        // 8E introduces a half-width katakana, A1 to DF, and nothing else; ICU reads some other
        // pairs (8E E0 as ¢) that no other decoder takes.
        if (u != 0xFFFD && from >= 0 && from < bytes.size() && uchar(bytes[from]) == 0x8E
            && !standardCode(bytes.sliced(from, std::min<qsizetype>(2, bytes.size() - from)))) {
            d.text[i] = QChar(0xFFFD);
            ++d.invalidBytes;
            continue;
        }
        if (u != 0x2225 && (u < 0xFF0D || u == 0xFFFD))
            continue;
        for (const auto &f : kJisForms) {
            const qsizetype at = offsets[size_t(i)];
            if (u == f.windowsForm && at + 1 < bytes.size()
                && quint16(uchar(bytes[at]) << 8 | uchar(bytes[at + 1])) == f.code)
                d.text[i] = QChar(f.jisForm);
        }
    }
    return d;
}

} // namespace vorlane
