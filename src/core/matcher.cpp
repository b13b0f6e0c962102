#include "matcher.h"

#include "charclass.h"

#include <QString>
#include <unicode/uchar.h>

namespace vorlane {

namespace {

// Simple (one code point to one code point) case mapping of every code point of `pattern`, so
// that both forms keep the pattern's length; lone surrogates stay as they are.
QString mapCase(QStringView pattern, UChar32 (*map)(UChar32))
{
    QString out;
    out.reserve(pattern.size());
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c.isHighSurrogate() && i + 1 < n && pattern[i + 1].isLowSurrogate()) {
            const char32_t mapped =
                char32_t(map(UChar32(QChar::surrogateToUcs4(c, pattern[i + 1]))));
            out += QChar(QChar::highSurrogate(mapped));
            out += QChar(QChar::lowSurrogate(mapped));
            ++i;
        } else if (c.isSurrogate()) {
            out += c;
        } else {
            const UChar32 mapped = map(UChar32(c.unicode()));
            out += mapped <= 0xFFFF ? QChar(char16_t(mapped)) : c;
        }
    }
    return out;
}

int plainSearch(QStringView text, QStringView pattern, qsizetype from, bool acceptBeforeMark)
{
    for (;;) {
        const qsizetype at = text.indexOf(pattern, from, Qt::CaseSensitive);
        if (at < 0 || acceptBeforeMark)
            return int(at);
        const qsizetype after = at + pattern.size();
        if (after < text.size() && isAttachedMark(text[after]))
            from = after + 1;
        else if (supplementarySelectorAt(text, after))
            from = after + 2;
        else
            return int(at);
    }
}

int unitScan(bool separatedOnly, QStringView text, QStringView upper, QStringView lower,
             qsizetype pos, bool acceptBeforeMark)
{
    const qsizetype n = text.size();
    const qsizetype m = upper.size();
    if (m == 0)
        return -1;
    if (separatedOnly && pos > 0 && isWordChar(text[pos - 1])) {
        while (pos < n && isWordChar(text[pos]))
            ++pos;
    }
    auto unitMatches = [&](qsizetype k, QChar t) {
        return t == upper[k] || (k < lower.size() && t == lower[k]);
    };
    while (pos < n) {
        const QChar c = text[pos];
        if (unitMatches(0, c)) {
            qsizetype k = 1;
            while (k < m && pos + k < n && unitMatches(k, text[pos + k]))
                ++k;
            if (k == m) {
                const qsizetype after = pos + m;
                const bool wordAfter = after < n && isWordChar(text[after]);
                if (!(separatedOnly && wordAfter) && (acceptBeforeMark || !attachesAt(text, after)))
                    return int(pos);
            }
        }
        if (separatedOnly && isWordChar(c)) {
            // No separated match begins inside a word or right after it.
            while (pos < n && isWordChar(text[pos]))
                ++pos;
            if (pos >= n)
                return -1;
            ++pos;
        } else {
            pos += c.isHighSurrogate() && pos + 1 < n ? 2 : 1;
        }
    }
    return -1;
}

} // namespace

void PatternCaseForms(QStringView pattern, bool matchCase, QString &upper, QString &lower)
{
    if (matchCase) {
        upper = lower = pattern.toString();
    } else {
        upper = mapCase(pattern, u_toupper);
        lower = mapCase(pattern, u_tolower);
    }
}

int FindWithOptions(bool matchCase, bool separatedOnly, QStringView text, QStringView pattern,
                    int start, bool acceptBeforeMark)
{
    if (start < 0 || start > text.size())
        return -1;
    if (matchCase && !separatedOnly)
        return plainSearch(text, pattern, start, acceptBeforeMark);
    QString upper;
    QString lower;
    PatternCaseForms(pattern, matchCase, upper, lower);
    if (!separatedOnly && upper == lower)
        return plainSearch(text, pattern, start, acceptBeforeMark);
    return unitScan(separatedOnly, text, upper, lower, start, acceptBeforeMark);
}

} // namespace vorlane
