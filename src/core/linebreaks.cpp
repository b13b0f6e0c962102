/*
 * Finds, normalizes and walks line breaks in UTF-16 text, where a break is CR LF, a lone CR or a
 * lone LF, except in findCrLf, which looks only for CR LF pairs.
 */
#include "linebreaks.h"

#include "unitscan.h"

namespace vorlane {

bool hasLoneLineBreak(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // A CR at the very end is lone; in a CR LF pair the LF is skipped so it is not taken
            // for a lone LF.
            if (i + 1 >= n || text[i + 1] != u'\n')
                return true;
            ++i;
        } else if (c == u'\n') {
            return true;
        }
    }
    return false;
}

QString normalizeLineBreaks(const QString &text)
{
    // Text whose breaks are all CR LF is returned as it is, with no copy made.
    if (!hasLoneLineBreak(text))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
            out += QLatin1String("\r\n");
        } else if (c == u'\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

qsizetype findCrLf(QStringView text, qsizetype from)
{
    // A CR not followed by an LF is passed over and the search resumes after it, so "a\r\r\nb"
    // gives 2.
    for (qsizetype cr = findUnit(text, u'\r', from); cr >= 0; cr = findUnit(text, u'\r', cr + 1)) {
        if (cr + 1 < text.size() && text[cr + 1] == u'\n')
            return cr;
    }
    return -1;
}

int lineStartAt(QStringView text, int pos)
{
    // A pos of 0, or one just after a break, is already a line start.
    while (pos > 0 && text[pos - 1] != u'\r' && text[pos - 1] != u'\n')
        --pos;
    return pos;
}

int pastLineBreak(QStringView text, int pos)
{
    const int length = int(text.size());
    while (pos < length) {
        const QChar c = text[pos++];
        if (c == u'\n')
            break;
        if (c == u'\r') {
            // CR LF is passed as a whole, so from "a\r\nb" at 0 the result is 3.
            if (pos < length && text[pos] == u'\n')
                ++pos;
            break;
        }
    }
    return pos;
}

} // namespace vorlane
