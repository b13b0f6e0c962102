/*
 * Case-maps a text one UTF-16 unit at a time, with one template for upper and lower case. ASCII is
 * flipped directly, other units go through ICU's simple mapping, and any result that would change
 * the unit count is replaced by the original.
 */
#include "casemap.h"

#include <unicode/uchar.h>

namespace vorlane {

namespace {

template <UChar32 (*Map)(UChar32), char16_t From, char16_t To>
QString mapCase(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const char16_t *in = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) { // the common case, without a lookup
            // Flips bit 0x20 only inside the From..To letter range: 'a' (0x61) becomes 'A' (0x41),
            // while '[' stays as it is.
            o[i] = c >= From && c <= To ? char16_t(c ^ 0x20) : c;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            const UChar32 cp = UChar32(QChar::surrogateToUcs4(c, in[i + 1]));
            UChar32 m = Map(cp);
            // A supplementary character mapped into the basic plane would need one unit instead of
            // two.
            if (m < 0x10000)
                m = cp; // would change the length
            o[i] = QChar::highSurrogate(char32_t(m));
            o[i + 1] = QChar::lowSurrogate(char32_t(m));
            ++i;
            continue;
        }
        const UChar32 m = Map(c);
        o[i] = m < 0x10000 && !QChar::isSurrogate(char32_t(m)) ? char16_t(m) : c;
    }
    return out;
}

} // namespace

QString toUpperSimple(QStringView text)
{
    return mapCase<u_toupper, u'a', u'z'>(text);
}

QString toLowerSimple(QStringView text)
{
    return mapCase<u_tolower, u'A', u'Z'>(text);
}

} // namespace vorlane
