#include "casemap.h"

#include <unicode/uchar.h>

namespace vorlane {

namespace {

QString mapSimple(QStringView text, UChar32 (*map)(UChar32))
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            const UChar32 cp = map(QChar::surrogateToUcs4(c, text[i + 1]));
            out += QChar(QChar::highSurrogate(char32_t(cp)));
            out += QChar(QChar::lowSurrogate(char32_t(cp)));
            ++i;
            continue;
        }
        if (c.isSurrogate()) {
            out += c;
            continue;
        }
        // A BMP code point maps to a BMP code point in simple case mapping.
        out += QChar(char16_t(map(c.unicode())));
    }
    return out;
}

} // namespace

QString toUpperSimple(QStringView text)
{
    return mapSimple(text, u_toupper);
}

QString toLowerSimple(QStringView text)
{
    return mapSimple(text, u_tolower);
}

} // namespace vorlane
