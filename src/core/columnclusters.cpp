#include "columnclusters.h"

#include "charclass.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <unicode/uchar.h>

namespace vorlane {

namespace {

// A unit that neither joins the unit before it into a grapheme cluster nor lets the next one
// join it, found by its range alone: ASCII and Latin-1, kana, kanji, Hangul syllables, full-width
// forms.
bool standsAlone(char16_t u)
{
    if (u < 0x0300)
        return u != u'\r';          // CR LF is one cluster
    if (u >= 0x3000 && u <= 0x30FF) // CJK symbols and kana, but their marks
        return !(u >= 0x302A && u <= 0x302F) && u != 0x3099 && u != 0x309A;
    return (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
           || (u >= 0xAC00 && u <= 0xD7A3)  // Hangul syllables (never two in one cluster)
           || (u >= 0xFF01 && u <= 0xFF9D); // full-width forms and half-width kana, not ﾞ ﾟ
}

// Whether every grapheme boundary of `piece` falls between its code points: no unit of it
// belongs to a class that joins (CR, an extending mark, the zero-width joiner, a regional
// indicator, a prepended or a spacing mark, a conjoining jamo). A surrogate pair is kept whole by
// the column cut already.
bool onlyPlainCodePoints(QStringView piece)
{
    for (qsizetype k = 0; k < piece.size(); ++k) {
        const char16_t u = piece[k].unicode();
        if (standsAlone(u))
            continue;
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && k + 1 < piece.size()
            && QChar::isLowSurrogate(piece[k + 1].unicode()))
            cp = QChar::surrogateToUcs4(u, piece[++k].unicode());
        switch (u_getIntPropertyValue(UChar32(cp), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_OTHER:
        case U_GCB_CONTROL:
        case U_GCB_LF:
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

void ColumnClusters::reach(qsizetype i)
{
    if (i < m_known)
        return;
    const qsizetype n = m_line.size();
    const qsizetype known = std::min(n, std::max(m_firstPiece, 2 * (i + 1)));
    // The code point after the piece decides the boundary at its end.
    const QStringView piece = m_line.first(std::min(n, known + 2));
    m_joins.assign(size_t(known), 0);
    if (!onlyPlainCodePoints(piece)) {
        std::fill(m_joins.begin(), m_joins.end(), 1);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, piece.data(), piece.size());
        for (qsizetype b = finder.toNextBoundary(); b > 0 && b <= known;
             b = finder.toNextBoundary())
            m_joins[size_t(b - 1)] = 0;
    }
    m_known = known;
}

bool ColumnClusters::holdsNext(qsizetype i)
{
    if (m_line[i].isHighSurrogate() || attachesAt(m_line, i + 1))
        return true;
    if (i + 1 >= m_line.size())
        return false;
    reach(i);
    return m_joins[size_t(i)] != 0;
}

qsizetype ColumnClusters::firstCharacterLength(QStringView line)
{
    ColumnClusters clusters(line);
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!clusters.holdsNext(i))
            return i + 1;
    }
    return line.size();
}

} // namespace vorlane
