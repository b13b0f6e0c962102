#include "fontmeasurer.h"

#include <QTextLayout>

namespace vorlane {

FontMeasurer::FontMeasurer(const QFont& font)
    : m_font(font)
    , m_metrics(font)
    , m_reference(std::max(1, m_metrics.horizontalAdvance(QStringLiteral("m"))))
    , m_height(std::max(1, m_metrics.lineSpacing())) // the height of one row as the widget draws it
{
}

int FontMeasurer::width(QStringView run) const
{
    return run.isEmpty() ? 0 : m_metrics.horizontalAdvance(run.toString());
}

namespace {

    // Right-to-left text is reordered for display, so a caret's x is no longer a prefix's width.
    bool reorders(QStringView run)
    {
        for (QChar c : run) {
            switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return true;
            default:
                break;
            }
        }
        return false;
    }

} // namespace

void FontMeasurer::prefixWidths(QStringView run, std::span<int> out) const
{
    const qsizetype n = std::min(run.size(), qsizetype(out.size()));
    if (n == 0)
        return;
    if (reorders(run.first(n))) {
        TextMeasurer::prefixWidths(run.first(n), out.first(size_t(n)));
        return;
    }
    QTextLayout layout(run.first(n).toString(), m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    for (qsizetype i = 0; i < n; ++i)
        out[size_t(i)] = qRound(line.cursorToX(int(i + 1)));
}

} // namespace vorlane
