#pragma once

#include "cellgrid.h"
#include "core/textmeasurer.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <memory>

namespace vorlane {

class GridColumns;

// Widths in the view font as the view draws them: the reference width is that of "m", the line
// height that of one row. A unit the view shows as a placeholder is measured as its placeholder,
// and a cluster off the column grid as the whole columns the view gives it (cellgrid.h).
class FontMeasurer : public TextMeasurer
{
public:
    explicit FontMeasurer(const QFont &font);
    ~FontMeasurer() override;
    int referenceWidth() const override { return m_reference; }
    int lineHeight() const override { return m_height; }
    int width(QStringView run) const override;
    // One pass over the run instead of one measurement per prefix: the sum of the characters'
    // advances where the font neither kerns nor joins them, otherwise the view's own measure
    // (whole columns a cluster, as the view draws it).
    void prefixWidths(QStringView run, std::span<int> out) const override;

    // The grid the view draws on.
    std::shared_ptr<const CellGrid> grid() const { return m_grid; }
    // The view's column measure on that grid.
    const GridColumns &columns() const { return *m_columns; }

private:
    struct UnitFacts;
    // The flags of UnitFacts for `c`, worked out when first asked.
    quint8 facts(char16_t c) const;
    // The advance of `c`, a unit facts() has found simple.
    qreal advance(char16_t c) const;
    bool anyUnit(QStringView run, quint8 flag) const;
    bool allUnits(QStringView run, quint8 flag) const;

    QFont m_font;
    QFontMetrics m_metrics;
    QFontMetricsF m_metricsF;
    std::shared_ptr<const CellGrid> m_grid;
    std::unique_ptr<GridColumns> m_columns; // the view's measure, for runs that do not add up
    std::unique_ptr<UnitFacts> m_facts;
    bool m_advancesAdd = false; // the font has no kerning, positioning or default ligatures
    int m_reference;
    int m_height;
};

} // namespace vorlane
