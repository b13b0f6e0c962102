/*
 * Decides which characters the view font draws in whole columns, and how much room a cluster needs
 * to reach its next column, caching both per unit and per cluster. onGrid checks a UTF-16 unit's
 * design advance in the raw font. paddedClusters skips runs of on-grid units, widens each off-grid
 * unit to its grapheme cluster, and asks cells for that cluster's rounded-up width.
 */
#include "cellgrid.h"

#include <QTextBoundaryFinder>
#include <cmath>

namespace vorlane {

CellGrid::CellGrid(const QFont &font)
    : m_font(font),
      m_metrics(font),
      m_raw(QRawFont::fromFont(font)),
      m_column(std::max(1, qRound(m_metrics.horizontalAdvance(QLatin1Char('m'))))),
      m_known(std::make_unique<std::array<unsigned char, 0x10000>>())
{
    m_known->fill(0);
}

bool CellGrid::onGrid(QChar unit) const
{
    unsigned char &known = (*m_known)[unit.unicode()];
    if (known == 0) {
        bool on = unit == u'\t';
        // Surrogates and units the raw font lacks stay off the grid. A unit is on the grid only
        // when its advance is within 1/1000 of a whole number of columns: against an 8 px column,
        // 16 is on and 12 is off.
        if (!on && !unit.isSurrogate() && m_raw.isValid() && m_raw.supportsCharacter(unit)) {
            const QList<quint32> glyphs = m_raw.glyphIndexesForString(QString(unit));
            const QList<QPointF> advances =
                glyphs.isEmpty()
                    ? QList<QPointF>()
                    : m_raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
            const qreal w = advances.isEmpty() ? -1 : advances.first().x();
            on = w >= 0 && std::abs(w / m_column - std::round(w / m_column)) < 1e-3;
        }
        known = on ? 1 : 2;
    }
    return known == 1;
}

qsizetype CellGrid::nextOffGrid(QStringView text, qsizetype from) const
{
    const qsizetype n = text.size();
    while (from < n && onGrid(text[from]))
        ++from;
    return from;
}

QList<CellGrid::PaddedCluster> CellGrid::paddedClusters(QStringView text) const
{
    QList<PaddedCluster> out;
    const qsizetype n = text.size();
    qsizetype i = nextOffGrid(text, 0);
    if (i >= n)
        return out;
    // The cluster boundaries of the whole text are found once, only when something is off.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (i < n) {
        finder.setPosition(i);
        // The cluster starts at the boundary at or before i and ends at the next one after i; if
        // the finder gives no later boundary, the end is forced to i + 1.
        qsizetype start = finder.isAtBoundary() ? i : finder.toPreviousBoundary();
        start = std::max<qsizetype>(0, start);
        finder.setPosition(i);
        qsizetype end = finder.toNextBoundary();
        if (end <= i)
            end = i + 1;
        const qreal room = cells(text.sliced(start, end - start)).room;
        if (room > 0)
            out.append({start, end - start, room});
        i = nextOffGrid(text, end);
    }
    return out;
}

CellGrid::Cells CellGrid::cells(QStringView cluster) const
{
    const QString key = cluster.toString();
    const auto it = m_cells.constFind(key);
    if (it != m_cells.constEnd())
        return it.value();
    const qreal w = m_metrics.horizontalAdvance(key);
    // A glyph a hair wider than whole columns (rounding of scaled metrics) stays in them.
    const int columns = std::max(0, int(std::ceil(w / m_column - 1.0 / 64)));
    const Cells c{columns, std::max<qreal>(0, columns * m_column - w)};
    m_cells.insert(key, c);
    return c;
}

} // namespace vorlane
