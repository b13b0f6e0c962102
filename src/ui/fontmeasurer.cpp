#include "fontmeasurer.h"

namespace vorlane {

FontMeasurer::FontMeasurer(const QFont &font)
    : m_metrics(font),
      m_reference(std::max(1, m_metrics.horizontalAdvance(QStringLiteral("m")))),
      m_height(std::max(1, m_metrics.lineSpacing())) // the height of one row as the widget draws it
{
}

int FontMeasurer::width(QStringView run) const
{
    return run.isEmpty() ? 0 : m_metrics.horizontalAdvance(run.toString());
}

} // namespace vorlane
