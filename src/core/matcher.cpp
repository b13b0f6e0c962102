#include "matcher.h"

#include "charclass.h"

#include <QString>
#include <unicode/uchar.h>

namespace vorlane {

namespace {

// Simple (one code point to one code point) upper- and lower-case mappings of every code point of
// `pattern`, so that both forms keep the pattern's length; lone surrogates stay as they are.
void mapCase(QStringView pattern, QString &upper, QString &lower)
{
    const qsizetype n = pattern.size();
    upper.resize(n);
    lower.resize(n);
    char16_t *up = reinterpret_cast<char16_t *>(upper.data());
    char16_t *lo = reinterpret_cast<char16_t *>(lower.data());
    const char16_t *in = pattern.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            // ASCII maps as ICU maps it, without the calls: a pattern can be a whole line.
            up[i] = c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
            lo[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            const UChar32 cp = UChar32(QChar::surrogateToUcs4(c, in[i + 1]));
            const char32_t u = char32_t(u_toupper(cp));
            const char32_t l = char32_t(u_tolower(cp));
            up[i] = QChar::highSurrogate(u);
            up[i + 1] = QChar::lowSurrogate(u);
            lo[i] = QChar::highSurrogate(l);
            lo[i + 1] = QChar::lowSurrogate(l);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            up[i] = lo[i] = c;
        } else {
            const UChar32 u = u_toupper(UChar32(c));
            const UChar32 l = u_tolower(UChar32(c));
            up[i] = u <= 0xFFFF ? char16_t(u) : c;
            lo[i] = l <= 0xFFFF ? char16_t(l) : c;
        }
    }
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
        mapCase(pattern, upper, lower);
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
    if (pattern.size() > text.size() - start)
        return -1; // no room for it (and nothing to prepare)
    return Matcher(matchCase, separatedOnly, pattern.toString(), acceptBeforeMark)
        .find(text, start);
}

} // namespace vorlane
