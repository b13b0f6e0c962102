#include "cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

namespace vorlane {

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
    ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setToUCallBack(c, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) {
        ucnv_close(c);
        return;
    }
    m_converter.reset(c);
}

Cp932Codec::~Cp932Codec() = default;

int Cp932Codec::encode(char16_t c, unsigned char bytes[2])
{
    if (!m_converter || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    char out[8];
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetFromUnicode(m_converter.get());
    const int32_t n = ucnv_fromUChars(m_converter.get(), out, sizeof out,
                                      reinterpret_cast<const UChar *>(&c), 1, &status);
    if (U_FAILURE(status) || n < 1 || n > 2)
        return 0;
    bytes[0] = static_cast<unsigned char>(out[0]);
    if (n == 2)
        bytes[1] = static_cast<unsigned char>(out[1]);
    return n;
}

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
    return QString(reinterpret_cast<const QChar *>(out), n);
}

} // namespace vorlane
