#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

namespace vorlane {

class CellGrid;

// Where the grid view draws each character of a line: every cluster (the units drawn together as
// one) takes whole half-width columns of the view font, the columns its glyphs fill, as the cell
// grid pads them; a tab reaches the next stop. Found unit by unit from a table for characters that
// stand alone, and per cluster (measured once, then remembered) for the rest, so a line costs one
// pass whatever it holds: no shaping of the whole line, which on a long line of mixed scripts or
// in a font that kerns costs far more.
class GridColumns
{
public:
    GridColumns(const QFont &font, std::shared_ptr<const CellGrid> grid);
    ~GridColumns();

    int columnWidth() const { return m_column; }

    // out[i]: the x of the caret before unit i of `line` (a unit inside a cluster: its end),
    // out[size]: the line's width; tab stops every `tabStop` columns. A unit drawn as a
    // placeholder takes the placeholder's columns. Returns whether the line holds right-to-left
    // text.
    bool positions(QStringView line, int tabStop, std::vector<int> &out) const;
    // For the view's drawing of a line that holds right-to-left text: every right-to-left run
    // takes the widths of its shaped glyphs (Arabic joined), the rest of the line moving with it.
    void shapeRightToLeft(QStringView line, std::vector<int> &out) const;

private:
    // What the table knows of a unit: whether it joins the unit before it, and the columns + 1 it
    // takes alone, or kClusterPath when it may start a cluster of several units.
    static constexpr unsigned char kContinues = 0x80;
    static constexpr unsigned char kRightToLeft = 0x40;
    static constexpr unsigned char kColumns = 0x3F;
    static constexpr unsigned char kClusterPath = 0x3F;
    unsigned char facts(char16_t u) const;

    QFont m_font; // as drawn: without kerning
    QFontMetricsF m_metrics;
    std::shared_ptr<const CellGrid> m_grid;
    int m_column;
    // Per BMP unit: 0 not yet known, else its facts.
    mutable std::unique_ptr<std::array<unsigned char, 0x10000>> m_units;
};

} // namespace vorlane
