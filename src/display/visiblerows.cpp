/*
 * Collects the rows shown on screen from the surface's display lines and turns them into
 * VisibleRows, together with the text just before and just after them, the start-of-line marks and
 * the first line number. LineFeedCounter carries the LF count from one refresh to the next, so
 * finding the first line number costs only the distance scrolled.
 */
#include "visiblerows.h"

#include "core/editsurface.h"
#include "core/unitscan.h"

#include <algorithm>

namespace vorlane {

int LineFeedCounter::before(QStringView text, int offset, quint64 version)
{
    offset = std::clamp(offset, 0, int(text.size()));
    // Counting afresh from the start is shorter when the offset lies nearer the start than the
    // last one (back at the top after a whole-text rewrite, say).
    if (version != m_version || m_offset > text.size() || offset < m_offset - offset) {
        m_version = version;
        m_offset = 0;
        m_count = 0;
    }
    // Moving forward adds the LFs passed; moving back subtracts the ones left behind.
    if (offset >= m_offset)
        m_count += int(countUnit(text.sliced(m_offset, offset - m_offset), u'\n'));
    else
        m_count -= int(countUnit(text.sliced(offset, m_offset - offset), u'\n'));
    m_offset = offset;
    return m_count;
}

ScreenLines surfaceLines(const EditSurface &surface, int rowCapacity)
{
    ScreenLines lines;
    const int n = surface.length();
    const int lineCount = surface.lineCount();
    const int first = std::clamp(surface.firstVisibleLine(), 0, std::max(0, lineCount - 1));
    int line = first;
    for (; line < lineCount && line - first < rowCapacity; ++line) {
        const int start = line == 0 ? 0 : std::clamp(surface.lineStart(line), 0, n);
        lines.rows.push_back({start, std::clamp(surface.lineLength(line), 0, n - start)});
    }
    // There is more below only when the row capacity ran out before the last line.
    lines.moreBelow = line < lineCount;
    return lines;
}

VisibleRows buildVisibleRows(const QString &text, const ScreenLines &lines, int rowCapacity,
                             LineFeedCounter &counter, quint64 textVersion)
{
    VisibleRows v;
    v.rowCapacity = std::max(0, rowCapacity);
    const int n = int(text.size());
    const int firstStart = lines.rows.empty() ? 0 : std::clamp(lines.rows.front().start, 0, n);

    if (firstStart == 0) {
        // At the start of the text a CR LF stands in as element 0, so the first row is marked as
        // starting a logical line.
        v.rows << QStringLiteral("\r\n");
    } else {
        const QStringView before = QStringView(text).first(firstStart);
        // The last CR is preferred and kept at the front of the piece; without any break, the
        // whole text before the first row is used.
        qsizetype cut = before.lastIndexOf(u'\r');
        if (cut < 0)
            cut = before.lastIndexOf(u'\n');
        v.rows << (cut < 0 ? before : before.sliced(cut)).toString();
    }

    int pos = firstStart;
    for (const RowSpan &r : lines.rows) {
        const int start = std::clamp(r.start, 0, n);
        const int len = std::clamp(r.length, 0, n - start);
        QString row = text.mid(start, len);
        pos = start + len;
        // A row followed by CR LF takes it, so a row that ends a logical line ends with LF, and
        // pos steps past it.
        if (pos + 1 < n && text[pos] == u'\r' && text[pos + 1] == u'\n') {
            row += QLatin1String("\r\n");
            pos += 2;
        }
        v.rows << row;
    }
    if (lines.moreBelow) {
        qsizetype end = text.indexOf(u'\r', pos);
        if (end < 0)
            end = n;
        v.rows << text.mid(pos, end - pos);
    } else {
        // An empty tail keeps the element count at the visible rows plus two.
        v.rows << QString();
    }

    v.firstLineNumber = 1 + counter.before(text, firstStart, textVersion);
    // Element i's mark tells whether the row after it starts a logical line, so each visible row
    // gets one mark.
    const int marks = int(v.rows.size()) - 2;
    v.lineStartMarks.reserve(marks);
    for (int i = 0; i < marks; ++i)
        v.lineStartMarks += v.rows[i].endsWith(u'\n') ? u'*' : u'_';
    return v;
}

} // namespace vorlane
