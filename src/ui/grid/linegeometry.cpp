/*
 * Breaks a line into rows at a wrap width and answers x, row and point questions over them. The
 * constructor walks the line once, placing each break at the last caret stop that fits; rowOf then
 * finds a row by binary search over the breaks, and positionAt and characterAt search the caret xs
 * inside one row. For right-to-left lines, visualRuns splits a row into ICU bidi runs, cached per
 * row on first request, and runAt and visualX map between on-screen and line x through them.
 */
#include "linegeometry.h"

#include <algorithm>
#include <unicode/ubidi.h>

namespace vorlane {

LineGeometry::LineGeometry(const QString &line, std::vector<int> x, int wrapWidth, bool rightToLeft)
    : m_line(line), m_bidi(rightToLeft), m_x(std::move(x)), m_clusters(m_line)
{
    Q_ASSERT(m_x.size() == size_t(m_line.size()) + 1);
    m_rows.push_back(0);
    const int n = length();
    // A width of zero or less keeps the single row that starts at 0.
    if (wrapWidth <= 0)
        return;
    for (int start = 0; start < n;) {
        // The last stop whose x stays within the width, at least one character.
        const auto from = m_x.begin() + start + 1;
        // Example: x = {0, 10, 20, 30, 40}, width 25, start 0: upper_bound for 25 lands on 30
        // (index 3), so end is 2. When even the first character is too wide, end comes out as
        // start and nextStop below forces one character in.
        int end =
            int(std::upper_bound(from, m_x.end(), m_x[size_t(start)] + wrapWidth) - m_x.begin())
            - 1;
        while (end > start && !isStop(end))
            --end;
        if (end <= start)
            end = nextStop(start);
        // Reaching the line's end adds no break, so every row holds at least one unit.
        if (end >= n)
            break;
        m_rows.push_back(end);
        start = end;
    }
}

int LineGeometry::rowOf(int p, bool atEnd) const
{
    // The first break past p; the row before it starts at or before p. Example: breaks {0, 5, 9},
    // p = 5 gives row 1, or row 0 with atEnd.
    const auto it = std::upper_bound(m_rows.begin(), m_rows.end(), p);
    int row = int(it - m_rows.begin()) - 1;
    if (atEnd && row > 0 && m_rows[size_t(row)] == p)
        --row;
    return std::max(0, row);
}

int LineGeometry::nearestStop(int from, int to, int want) const
{
    // The first position at or past the x, then the nearer of it and the stop before it.
    int p = int(std::lower_bound(m_x.begin() + from, m_x.begin() + to + 1, want) - m_x.begin());
    // lower_bound returns to + 1 when want lies past every x of the range.
    p = std::min(p, to);
    while (p < to && !isStop(p))
        ++p;
    const int before = p > from ? previousStop(p) : from;
    // Ties go to the earlier stop. Example: stops at x 10 and 20, want 14: 4 <= 6, so the stop at
    // 10 wins.
    if (before < p && want - m_x[size_t(before)] <= m_x[size_t(p)] - want)
        p = before;
    return std::max(from, p);
}

LineGeometry::VisualRun LineGeometry::runAt(int row, int rowX, int *lineX) const
{
    const std::vector<VisualRun> runs = visualRuns(row);
    VisualRun run = runs.front();
    // Runs come ordered by left, so the last one starting at or before rowX holds the pixel; a
    // rowX left of all of them falls to the first run.
    for (const VisualRun &r : runs) {
        if (rowX >= r.left)
            run = r;
    }
    const int offset = rowX - run.left;
    *lineX = run.rightToLeft ? x(run.end) - offset : x(run.start) + offset;
    return run;
}

int LineGeometry::positionAt(int row, int rowX) const
{
    // Without bidi a row's screen x is the line's x shifted by the row's left.
    if (!m_bidi)
        return nearestStop(rowStart(row), rowEnd(row), rowLeft(row) + rowX);
    int want = 0;
    const VisualRun run = runAt(row, rowX, &want);
    return nearestStop(run.start, run.end, want);
}

int LineGeometry::characterAt(int row, int rowX) const
{
    int start = rowStart(row);
    int end = rowEnd(row);
    int want = rowLeft(row) + rowX;
    if (m_bidi) {
        const VisualRun run = runAt(row, rowX, &want);
        start = run.start;
        end = run.end;
        if (run.rightToLeft && want > x(start))
            --want; // the pixel left of a character's right edge is still that character
    }
    // Past the row's last character the answer is the row's end.
    if (want >= m_x[size_t(end)])
        return end;
    // The last unit whose x is at or left of want is the character spanning that pixel; it is then
    // moved back to the stop that starts its cluster.
    int p =
        int(std::upper_bound(m_x.begin() + start, m_x.begin() + end + 1, want) - m_x.begin()) - 1;
    p = std::clamp(p, start, end);
    while (p > start && !isStop(p))
        --p;
    return p;
}

std::vector<LineGeometry::VisualRun> LineGeometry::visualRuns(int row) const
{
    const int start = rowStart(row);
    const int end = rowEnd(row);
    // Rows without bidi, and empty rows, get one left-to-right run that is never cached.
    if (!m_bidi || start == end)
        return {{start, end, false, 0}};
    if (auto it = m_visual.find(row); it != m_visual.end())
        return it->second;
    std::vector<VisualRun> runs;
    UErrorCode error = U_ZERO_ERROR;
    // ICU gets only this row's units with a left-to-right base level; each run's left is the sum
    // of the widths of the runs shown before it.
    UBiDi *bidi = ubidi_openSized(end - start, 0, &error);
    ubidi_setPara(bidi, reinterpret_cast<const UChar *>(m_line.utf16()) + start, end - start,
                  UBIDI_LTR, nullptr, &error);
    const int32_t count = U_SUCCESS(error) ? ubidi_countRuns(bidi, &error) : 0;
    int left = 0;
    for (int32_t i = 0; U_SUCCESS(error) && i < count; ++i) {
        int32_t logical = 0, length = 0;
        const UBiDiDirection dir = ubidi_getVisualRun(bidi, i, &logical, &length);
        const VisualRun run{start + logical, start + logical + length, dir == UBIDI_RTL, left};
        left += x(run.end) - x(run.start);
        runs.push_back(run);
    }
    ubidi_close(bidi);
    // On any ICU error the row falls back to one left-to-right run.
    if (runs.empty())
        runs.push_back({start, end, false, 0});
    // Rows never change after construction, so a cached row's runs stay valid.
    return m_visual.emplace(row, std::move(runs)).first->second;
}

int LineGeometry::visualX(int row, int p) const
{
    if (!m_bidi)
        return x(p) - rowLeft(row);
    // The run of the character after the caret (before it at the row's end).
    const int end = rowEnd(row);
    // A caret at the row's end uses the run of the last character.
    const int c = p < end ? p : p - 1;
    for (const VisualRun &r : visualRuns(row)) {
        if (c >= r.start && c < r.end)
            return r.rightToLeft ? r.left + x(r.end) - x(p) : r.left + x(p) - x(r.start);
    }
    return x(p) - rowLeft(row);
}

bool LineGeometry::isStop(int p) const
{
    // The line's two ends are always stops.
    if (p <= 0 || p >= length())
        return true;
    // A lone surrogate (a broken file's) is a character of its own: the caret stands on both
    // sides of it.
    const QChar before = m_line[p - 1];
    const QChar at = m_line[p];
    if (before.isHighSurrogate() || at.isLowSurrogate())
        return !(before.isHighSurrogate() && at.isLowSurrogate());
    // Otherwise the cluster finder decides whether the unit before p holds on to the one at p.
    return !m_clusters.holdsNext(p - 1);
}

int LineGeometry::nextStop(int p) const
{
    const int n = length();
    if (p >= n)
        return n;
    // The step always moves at least one unit, so a caller looping on nextStop always advances.
    ++p;
    while (p < n && !isStop(p))
        ++p;
    return p;
}

int LineGeometry::previousStop(int p) const
{
    if (p <= 0)
        return 0;
    --p;
    while (p > 0 && !isStop(p))
        --p;
    return p;
}

} // namespace vorlane
