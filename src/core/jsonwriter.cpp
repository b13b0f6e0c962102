#include "jsonwriter.h"

#include <cstdio>

namespace vorlane {

QByteArray jsonString(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    const qsizetype n = text.size();
    char buf[8];
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // A complete pair goes out as its four UTF-8 bytes; checking it first keeps its halves
        // from reaching the lone-surrogate escape below.
        if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += QStringView(text.data() + i, 2).toUtf8();
            ++i;
            continue;
        }
        // clang-format off
        switch (u) {
        case u'"': out += "\\\""; continue;
        case u'\\': out += "\\\\"; continue;
        case u'\n': out += "\\n"; continue;
        case u'\r': out += "\\r"; continue;
        case u'\t': out += "\\t"; continue;
        default: break;
        }
        // clang-format on
        if (u < 0x20 || QChar::isSurrogate(u)) {
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(u));
            out += buf;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += QStringView(text.data() + i, 1).toUtf8();
        }
    }
    out += '"';
    return out;
}

} // namespace vorlane
