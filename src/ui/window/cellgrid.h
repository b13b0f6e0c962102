#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>

namespace vorlane {

// Keeps the view's text on the view font's column grid. The view font draws every character it
// has in whole half-width columns; a character it lacks (an emoji, a symbol, a placeholder glyph,
// the replacement glyph of a lone surrogate) comes from a fallback face whose advance is rarely a
// whole number of columns. Such a character's cluster (the units drawn together as one, like
// 👍🏽 or 🇯🇵) is given the next whole number of columns: the view draws the glyphs and
// leaves the rest of the cell empty, and the window's measurer adds the same room, both reading it
// here.
class CellGrid
{
public:
    explicit CellGrid(const QFont &font);

    int columnWidth() const { return m_column; }

    // Whether the view font itself draws `unit` in whole columns (tabs count as such).
    bool onGrid(QChar unit) const;

    // A cluster that holds a unit off the grid, and the room added after its glyphs.
    struct PaddedCluster
    {
        qsizetype start;
        qsizetype length;
        qreal room;
    };
    // Every cluster of `text` (as drawn: placeholders in place) that needs room, in order.
    QList<PaddedCluster> paddedClusters(QStringView text) const;

    // The whole columns a cluster's glyphs fill (fallback faces included), and the room after
    // its glyphs that brings it to them; found once a cluster.
    struct Cells
    {
        int columns;
        qreal room;
    };
    Cells cells(QStringView cluster) const;

private:
    // The first unit at or after `from` that is off the grid, or text.size().
    qsizetype nextOffGrid(QStringView text, qsizetype from) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    QRawFont m_raw;
    int m_column;
    // Per BMP unit: 0 not yet known, 1 on the grid, 2 off it.
    mutable std::unique_ptr<std::array<unsigned char, 0x10000>> m_known;
    mutable QHash<QString, Cells> m_cells;
};

} // namespace vorlane
