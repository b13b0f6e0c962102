#pragma once

#include "core/columnclusters.h"

#include <QString>
#include <unordered_map>
#include <vector>

namespace vorlane {

// One line as the grid view draws it: the x of every unit and the rows it breaks into at a width.
// Made in one pass over the line's positions; after that an x, a row or the position under a
// point costs a lookup, whatever the line's length. Positions are units of the line; only those
// between two characters (never inside a surrogate pair or a grapheme cluster) are caret stops.
class LineGeometry
{
public:
    // `line` with the caret's x before each of its units and after the last (`x`, one more entry
    // than the line has units, never decreasing); rows of at most `wrapWidth` pixels, or one row
    // when it is 0.
    // `rightToLeft`: the line holds right-to-left text, whose rows show their runs reordered.
    LineGeometry(const QString &line, std::vector<int> x, int wrapWidth, bool rightToLeft = false);
    // The cluster finder looks into the line this object holds.
    LineGeometry(const LineGeometry &) = delete;
    LineGeometry &operator=(const LineGeometry &) = delete;

    int length() const { return int(m_x.size()) - 1; }
    // The x of the caret before unit `p` (p == length(): after the last one), from the line's
    // start.
    int x(int p) const { return m_x[size_t(p)]; }
    int width() const { return m_x.back(); }

    int rowCount() const { return int(m_rows.size()); }
    int rowStart(int row) const { return m_rows[size_t(row)]; }
    int rowEnd(int row) const { return row + 1 < rowCount() ? m_rows[size_t(row) + 1] : length(); }
    // The x where row `row` begins; the row is drawn from the view's left edge on.
    int rowLeft(int row) const { return x(rowStart(row)); }
    // The row that shows the caret at `p`. A caret at a break between two rows stands at the
    // start of the lower row unless `atEnd` asks for the end of the upper one.
    int rowOf(int p, bool atEnd = false) const;

    // The caret stop in row `row` nearest to `rowX` pixels from the row's left (past the last
    // character of a wrapped row: its break, which a caret shows at the end of that row).
    int positionAt(int row, int rowX) const;
    // The caret stop that begins the character of row `row` under `rowX` (the row's end past its
    // last character).
    int characterAt(int row, int rowX) const;
    // A piece of a row in one direction: units [start, end), shown from `left` pixels past the
    // row's left edge.
    struct VisualRun
    {
        int start = 0;
        int end = 0;
        bool rightToLeft = false;
        int left = 0;
        bool operator==(const VisualRun &) const = default;
    };
    bool isBidi() const { return m_bidi; }
    // The runs of row `row` in the order they show, left to right (one left-to-right run unless
    // the line holds right-to-left text).
    std::vector<VisualRun> visualRuns(int row) const;
    // Where the caret before unit `p` of row `row` shows, in pixels from the row's left edge.
    int visualX(int row, int p) const;
    // Whether the caret may stand before unit `p`.
    bool isStop(int p) const;
    // The caret stops next to `p` (p itself at the ends of the line).
    int nextStop(int p) const;
    int previousStop(int p) const;

private:
    // The stop nearest to the line's x `want` within [from, to].
    int nearestStop(int from, int to, int want) const;
    // The run of row `row` that shows the pixel `rowX`, and `rowX` as a line's x in it.
    VisualRun runAt(int row, int rowX, int *lineX) const;

    QString m_line;
    bool m_bidi = false;
    mutable std::unordered_map<int, std::vector<VisualRun>> m_visual; // by row, once asked for
    std::vector<int> m_x;
    std::vector<int> m_rows; // the first unit of every row
    mutable ColumnClusters m_clusters;
};

} // namespace vorlane
