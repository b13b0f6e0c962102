#include "matcher.h"

#include "charclass.h"

#include <QString>
#include <unicode/uchar.h>

namespace vorlane {

namespace {

// Simple (one code point to one code point) case mapping of every code point of `pattern`, so
// that both forms keep the pattern's length; lone surrogates stay as they are.
QString mapCase(QStringView pattern, bool upper)
{
    UChar32 (*map)(UChar32) = upper ? u_toupper : u_tolower;
    QString out;
    out.reserve(pattern.size());
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c.unicode() < 0x80) {
            // ASCII maps as ICU maps it, without the call: a pattern can be a whole line.
            const char16_t u = c.unicode();
            if (upper && u >= 'a' && u <= 'z')
                out += QChar(char16_t(u - 0x20));
            else if (!upper && u >= 'A' && u <= 'Z')
                out += QChar(char16_t(u + 0x20));
            else
                out += c;
        } else if (c.isHighSurrogate() && i + 1 < n && pattern[i + 1].isLowSurrogate()) {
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

} // namespace

qsizetype NextScanCandidate(QStringView text, qsizetype pos, bool separatedOnly)
{
    const qsizetype n = text.size();
    const QChar c = text[pos];
    if (separatedOnly && isWordChar(c)) {
        while (pos < n && isWordChar(text[pos]))
            ++pos;
        return pos >= n ? n + 1 : pos + 1;
    }
    return pos + (c.isHighSurrogate() && pos + 1 < n ? 2 : 1);
}

void PatternCaseForms(QStringView pattern, bool matchCase, QString &upper, QString &lower)
{
    if (matchCase) {
        upper = lower = pattern.toString();
    } else {
        upper = mapCase(pattern, true);
        lower = mapCase(pattern, false);
    }
}

namespace {

CasePattern preparedPattern(bool matchCase, bool separatedOnly, const QString &pattern, bool &plain)
{
    plain = matchCase && !separatedOnly;
    if (plain)
        return CasePattern(pattern);
    QString upper;
    QString lower;
    PatternCaseForms(pattern, matchCase, upper, lower);
    plain = !separatedOnly && upper == lower;
    return plain ? CasePattern(pattern) : CasePattern(upper, lower);
}

} // namespace

Matcher::Matcher(bool matchCase, bool separatedOnly, const QString &pattern, bool acceptBeforeMark)
    : m_separated(separatedOnly), m_acceptBeforeMark(acceptBeforeMark)
{
    m_pattern = preparedPattern(matchCase, separatedOnly, pattern, m_plain);
}

int Matcher::find(QStringView text, int start) const
{
    Occurrences occurrences(m_pattern, text);
    return find(text, start, occurrences);
}

// The occurrences come in order from one pass over the text; the rules below only decide which
// of them count, as the plain search and the unit-by-unit scan would.
int Matcher::find(QStringView text, int start, Occurrences &occurrences) const
{
    const qsizetype n = text.size();
    const qsizetype m = m_pattern.size();
    if (start < 0 || start > n)
        return -1;
    if (m_plain) {
        qsizetype from = start;
        for (;;) {
            const qsizetype at = occurrences.firstFrom(from);
            if (at < 0 || m_acceptBeforeMark)
                return int(at);
            const qsizetype after = at + m;
            if (after < n && isAttachedMark(text[after]))
                from = after + 1;
            else if (supplementarySelectorAt(text, after))
                from = after + 2;
            else
                return int(at);
        }
    }
    if (m == 0)
        return -1;
    qsizetype pos = start;
    if (m_separated && pos > 0 && isWordChar(text[pos - 1])) {
        while (pos < n && isWordChar(text[pos]))
            ++pos;
    }
    while (pos < n) {
        const qsizetype at = occurrences.firstFrom(pos);
        if (at < 0)
            return -1;
        while (pos < at)
            pos = NextScanCandidate(text, pos, m_separated);
        if (pos != at)
            continue; // not a candidate of the scan
        const qsizetype after = at + m;
        const bool wordAfter = after < n && isWordChar(text[after]);
        if (!(m_separated && wordAfter) && (m_acceptBeforeMark || !attachesAt(text, after)))
            return int(at);
        pos = NextScanCandidate(text, pos, m_separated);
    }
    return -1;
}

int FindWithOptions(bool matchCase, bool separatedOnly, QStringView text, QStringView pattern,
                    int start, bool acceptBeforeMark)
{
    if (start < 0 || start > text.size())
        return -1;
    return Matcher(matchCase, separatedOnly, pattern.toString(), acceptBeforeMark)
        .find(text, start);
}

} // namespace vorlane
