#include "screenspan.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vorlane {

namespace {

// Room on each side of the screen: the glyph or tab cut by the edge is in the span whole.
constexpr qreal kSpare = 256;

// The ranges of `ranges` inside [from, to), counted from `from`.
void clipRanges(const QList<QTextLayout::FormatRange> &ranges, int from, int to,
                QList<QTextLayout::FormatRange> &out)
{
    for (const QTextLayout::FormatRange &f : ranges) {
        const int s = std::max(f.start, from);
        const int e = std::min(f.start + f.length, to);
        if (s < e)
            out.append({s - from, e - s, f.format});
    }
}

} // namespace

ScreenSpan::ScreenSpan(const QTextBlock &block, int line, qreal left, qreal right,
                       const QFont &font)
{
    const QTextLayout *whole = block.layout();
    const QTextLine row = whole->lineAt(line);
    m_dx = row.x();
    const int rowEnd = row.textStart() + row.textLength();
    m_from = std::clamp(row.xToCursor(left - kSpare), row.textStart(), rowEnd);
    const qreal x0 = row.cursorToX(m_from);
    const QString text = block.text();
    // Enough units to pass the right edge unless most of them draw nothing: then more.
    const qreal need = right + kSpare - x0;
    for (int units = int(need / 4) + 64;; units *= 2) {
        m_to = std::min<qsizetype>(rowEnd, qsizetype(m_from) + units);
        m_layout = std::make_unique<QTextLayout>(text.mid(m_from, m_to - m_from), font);
        QTextOption option = whole->textOption();
        option.setWrapMode(QTextOption::NoWrap);
        // Tab stops count from a line's start: the span's stand where the row's do.
        const qreal tab = option.tabStopDistance();
        if (tab > 0 && QStringView(text).sliced(m_from, m_to - m_from).contains(u'\t')) {
            QList<QTextOption::Tab> stops;
            const qreal r0 = x0 - m_dx;
            for (qreal at = (std::floor(r0 / tab) + 1) * tab - r0; at < need + 2 * tab; at += tab)
                stops.append(QTextOption::Tab(at, QTextOption::LeftTab));
            option.setTabs(stops);
        }
        m_layout->setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int s = f.position() - block.position();
            if (s < m_to && s + f.length() > m_from && !f.charFormat().properties().isEmpty())
                clipRanges({{s, f.length(), f.charFormat()}}, m_from, m_to, formats);
        }
        clipRanges(whole->formats(), m_from, m_to, formats);
        m_layout->setFormats(formats);
        m_layout->beginLayout();
        QTextLine l = m_layout->createLine();
        l.setLineWidth(1e7);
        m_layout->endLayout();
        // The row's baseline, whatever faces the span holds.
        l.setPosition(QPointF(x0 - m_dx, row.y() + row.ascent() - l.ascent()));
        if (m_to == rowEnd || l.naturalTextWidth() >= need)
            break;
    }
}

qreal ScreenSpan::x(int p) const
{
    return m_layout->lineAt(0).cursorToX(std::clamp(p, m_from, m_to) - m_from) + m_dx;
}

void ScreenSpan::draw(QPainter &p, const QPointF &blockOffset,
                      const QList<QTextLayout::FormatRange> &selections, const QRectF &clip,
                      int cursor, int cursorWidth) const
{
    QList<QTextLayout::FormatRange> shifted;
    clipRanges(selections, m_from, m_to, shifted);
    const QPointF at = blockOffset + QPointF(m_dx, 0);
    m_layout->draw(&p, at, shifted, clip);
    if (cursor >= m_from && cursor <= m_to)
        m_layout->drawCursor(&p, at, cursor - m_from, cursorWidth);
}

} // namespace vorlane
