#include "linegeometry.h"

#include <algorithm>

namespace vorlane {

LineGeometry::LineGeometry(const QString &line, std::vector<int> x, int wrapWidth)
    : m_line(line), m_x(std::move(x)), m_clusters(m_line)
{
    Q_ASSERT(m_x.size() == size_t(m_line.size()) + 1);
    m_rows.push_back(0);
    const int n = length();
    if (wrapWidth <= 0)
        return;
    for (int start = 0; start < n;) {
        // The last stop whose x stays within the width, at least one character.
        const auto from = m_x.begin() + start + 1;
        int end =
            int(std::upper_bound(from, m_x.end(), m_x[size_t(start)] + wrapWidth) - m_x.begin())
            - 1;
        while (end > start && !isStop(end))
            --end;
        if (end <= start)
            end = nextStop(start);
        if (end >= n)
            break;
        m_rows.push_back(end);
        start = end;
    }
}

int LineGeometry::rowOf(int p, bool atEnd) const
{
    const auto it = std::upper_bound(m_rows.begin(), m_rows.end(), p);
    int row = int(it - m_rows.begin()) - 1;
    if (atEnd && row > 0 && m_rows[size_t(row)] == p)
        --row;
    return std::max(0, row);
}

int LineGeometry::positionAt(int row, int rowX) const
{
    const int start = rowStart(row);
    const int end = rowEnd(row);
    const int want = rowLeft(row) + rowX;
    // The first position at or past the x, then the nearer of it and the stop before it.
    int p = int(std::lower_bound(m_x.begin() + start, m_x.begin() + end + 1, want) - m_x.begin());
    p = std::min(p, end);
    while (p < end && !isStop(p))
        ++p;
    const int before = p > start ? previousStop(p) : start;
    if (before < p && want - m_x[size_t(before)] <= m_x[size_t(p)] - want)
        p = before;
    return std::max(start, p);
}

int LineGeometry::characterAt(int row, int rowX) const
{
    const int start = rowStart(row);
    const int end = rowEnd(row);
    const int want = rowLeft(row) + rowX;
    if (want >= m_x[size_t(end)])
        return end;
    int p =
        int(std::upper_bound(m_x.begin() + start, m_x.begin() + end + 1, want) - m_x.begin()) - 1;
    p = std::clamp(p, start, end);
    while (p > start && !isStop(p))
        --p;
    return p;
}

bool LineGeometry::isStop(int p) const
{
    if (p <= 0 || p >= length())
        return true;
    // A lone surrogate (a broken file's) is a character of its own: the caret stands on both
    // sides of it.
    const QChar before = m_line[p - 1];
    const QChar at = m_line[p];
    if (before.isHighSurrogate() || at.isLowSurrogate())
        return !(before.isHighSurrogate() && at.isLowSurrogate());
    return !m_clusters.holdsNext(p - 1);
}

int LineGeometry::nextStop(int p) const
{
    const int n = length();
    if (p >= n)
        return n;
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
