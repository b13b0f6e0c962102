#pragma once

#include "core/textmeasurer.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

namespace vorlane {

// Widths in the view font: the reference width is that of "m", the line height that of one row.
class FontMeasurer : public TextMeasurer
{
public:
    explicit FontMeasurer(const QFont& font);
    int referenceWidth() const override { return m_reference; }
    int lineHeight() const override { return m_height; }
    int width(QStringView run) const override;
    // One pass over the run instead of one measurement per prefix: the sum of the characters'
    // advances where the font neither kerns nor joins them, otherwise one shaping pass.
    void prefixWidths(QStringView run, std::span<int> out) const override;

private:
    QFont m_font;
    QFontMetrics m_metrics;
    QFontMetricsF m_metricsF;
    bool m_advancesAdd = false; // the font has no kerning, positioning or default ligatures
    int m_reference;
    int m_height;
};

} // namespace vorlane
