#include "cp932.h"

#include "unitcodes.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <vector>

namespace vorlane {

namespace {

constexpr quint16 kNoCode = 0xFFFF; // no code page 932 code is FF FF

// Units written by the code of their Windows form, as Japanese Windows programs write them.
constexpr struct
{
    char16_t unit;
    quint16 code;
} kJisForms[] = {
    {0x301C, 0x8160}, // WAVE DASH, as FULLWIDTH TILDE
    {0x2016, 0x8161}, // DOUBLE VERTICAL LINE, as PARALLEL TO
    {0x2212, 0x817C}, // MINUS SIGN, as FULLWIDTH HYPHEN-MINUS
    {0x00A2, 0x8191}, // CENT SIGN, as FULLWIDTH CENT SIGN
    {0x00A3, 0x8192}, // POUND SIGN, as FULLWIDTH POUND SIGN
    {0x00AC, 0x81CA}, // NOT SIGN, as FULLWIDTH NOT SIGN
    {0x2014, 0x815C}, // EM DASH, as HORIZONTAL BAR
};

// A code for every basic-plane unit: one byte as itself, two as lead * 256 + trail.
const std::vector<quint16> &cp932Table()
{
    static const std::vector<quint16> table = [] {
        std::vector<quint16> t(0x10000, kNoCode);
        forEachUnitCode("windows-31j", [&t](char16_t u, QByteArrayView b) {
            if (b.size() == 1)
                t[u] = uchar(b[0]);
            else if (b.size() == 2)
                t[u] = quint16(uchar(b[0]) << 8 | uchar(b[1]));
        });
        // ICU's table exchanges 1A, 1C and 7F as IBM's PC code pages do; Windows does not.
        for (char16_t u = 0; u < 0x80; ++u)
            t[u] = u;
        // Reached only one way (its code reads back as U+2116); other encoders refuse it.
        t[0xF86F] = kNoCode;
        for (const auto &f : kJisForms)
            t[f.unit] = f.code;
        return t;
    }();
    return table;
}

} // namespace

int cp932Encode(char16_t c, unsigned char bytes[2])
{
    const quint16 code = cp932Table()[c];
    if (code == kNoCode)
        return 0;
    if (code < 0x100) {
        bytes[0] = uchar(code);
        return 1;
    }
    bytes[0] = uchar(code >> 8);
    bytes[1] = uchar(code);
    return 2;
}

void restoreCp932Controls(QString &text)
{
    // ICU reads byte 7F as U+001A, 1A as U+001C and 1C as U+007F; no other code gives these.
    const qsizetype n = text.size();
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype i = 0;
    while (i < n && p[i] != 0x1A && p[i] != 0x1C && p[i] != 0x7F)
        ++i;
    if (i == n)
        return;
    char16_t *d = reinterpret_cast<char16_t *>(text.data());
    for (; i < n; ++i) {
        if (d[i] == 0x1A)
            d[i] = 0x7F;
        else if (d[i] == 0x1C)
            d[i] = 0x1A;
        else if (d[i] == 0x7F)
            d[i] = 0x1C;
    }
}

void Cp932Codec::Close::operator()(UConverter *c) const
{
    ucnv_close(c);
}

Cp932Codec::Cp932Codec()
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *c = ucnv_open("windows-31j", &status);
    if (U_FAILURE(status))
        return;
    ucnv_setToUCallBack(c, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) {
        ucnv_close(c);
        return;
    }
    m_converter.reset(c);
}

Cp932Codec::~Cp932Codec() = default;

QString Cp932Codec::decode(QByteArrayView bytes)
{
    if (!m_converter || bytes.isEmpty() || bytes.size() > 2)
        return {};
    UChar out[4];
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(m_converter.get());
    const int32_t n =
        ucnv_toUChars(m_converter.get(), out, 4, bytes.data(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status) || n < 1 || n > 2)
        return {};
    QString s(reinterpret_cast<const QChar *>(out), n);
    restoreCp932Controls(s);
    return s;
}

} // namespace vorlane
