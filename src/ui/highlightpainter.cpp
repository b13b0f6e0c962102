#include "highlightpainter.h"

#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/highlightmatch.h"
#include "display/linenumbers.h"
#include "noteedit.h"
#include "placeholders.h"
#include "qteditsurface.h"
#include "screenrows.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace vorlane {

namespace {

// A row up to this length is measured by its own line; a longer one (an unwrapped long line) by
// a layout of the part on screen, since every question to a line of the widget's layout walks
// the whole line.
constexpr int kDirectRow = 1024;
// The matches of a line are walked from this far before the part on screen: a chain of matches
// (they never overlap) that reaches into the screen from further away is a run of one repeated
// pattern longer than this.
constexpr int kChainLead = 1024;

// The x of positions of one row of a block's layout, in the block's coordinates.
class RowXs
{
public:
    // `text` is the block's text, [left, right] the x range on screen in the block's layout.
    RowXs(const QTextLine &line, const QTextLayout &block, const QFont &font, QStringView text,
          qreal left, qreal right)
        : m_line(line)
    {
        m_from = line.textStart();
        m_to = m_from + line.textLength();
        if (line.textLength() <= kDirectRow)
            return;
        // The span on screen (with a glyph to spare each side), laid out alone from where it
        // starts in the row: tab stops count from the row's start, so the span's line starts
        // there too.
        constexpr qreal kSpare = 64;
        m_from = std::max(m_from, line.xToCursor(left - kSpare));
        m_to = std::clamp(line.xToCursor(right + kSpare), m_from, std::min<int>(m_to, text.size()));
        const qreal x0 = line.cursorToX(m_from);
        const QStringView part = text.sliced(m_from, m_to - m_from);
        m_span = std::make_unique<QTextLayout>(
            hasPlaceholders(part) ? shownText(part) : part.toString(), font);
        QTextOption option = block.textOption();
        option.setWrapMode(QTextOption::NoWrap);
        m_span->setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        for (const QTextLayout::FormatRange &f : block.formats()) {
            const int s = std::max(f.start, m_from);
            const int e = std::min(f.start + f.length, m_to);
            if (s < e)
                formats.append({s - m_from, e - s, f.format});
        }
        m_span->setFormats(formats);
        m_span->beginLayout();
        QTextLine spanLine = m_span->createLine();
        spanLine.setPosition(QPointF(x0 - line.x(), 0));
        spanLine.setLineWidth(1e7);
        m_span->endLayout();
        m_dx = line.x();
    }

    int from() const { return m_from; }
    int to() const { return m_to; }

    // The x of block position `p`, clamped to the measured part of the row.
    qreal x(int p) const
    {
        p = std::clamp(p, m_from, m_to);
        if (!m_span)
            return m_line.cursorToX(p);
        return m_span->lineAt(0).cursorToX(p - m_from) + m_dx;
    }

private:
    QTextLine m_line;
    int m_from = 0;
    int m_to = 0;
    std::unique_ptr<QTextLayout> m_span;
    qreal m_dx = 0;
};

} // namespace

QColor bgrColour(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

HighlightPainter::HighlightPainter(NoteEdit &edit, QtEditSurface &surface, CVorlaneView &view)
    : m_edit(edit), m_surface(surface), m_view(view)
{}

void HighlightPainter::paintHighlights(QPainter &p, const QRect &dirty) const
{
    if (!highlightsShown(m_view))
        return;
    const HighlightSlots hs = highlightSlots(m_view);
    const bool oneChar = m_view.settings().oneCharacterKeyWord;
    const int longest = longestSlotPattern(hs);
    const QString text = m_surface.text();
    const qreal bottom = std::min<qreal>(dirty.bottom() + 1, m_edit.viewport()->height());
    const qreal width = m_edit.viewport()->width();
    const QFont font = m_edit.document()->defaultFont();

    const std::vector<ScreenRow> rows = screenRows(m_edit, bottom);
    for (size_t first = 0; first < rows.size();) {
        // The rows of one block on screen.
        size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1].block == rows[first].block)
            ++last;
        const QTextBlock b = rows[first].block;
        const QTextLayout *layout = b.layout();
        const int start = m_surface.toModel(b.position());
        const int length = std::clamp(b.length() - 1, 0, int(text.size()) - start);
        const QStringView line = QStringView(text).sliced(start, length);
        const qreal left = -rows[first].rect.left();

        std::vector<RowXs> xs;
        xs.reserve(last - first + 1);
        for (size_t r = first; r <= last; ++r)
            xs.emplace_back(layout->lineAt(rows[r].line), *layout, font, line, left, left + width);
        const int from = xs.front().from();
        const int to = xs.back().to();

        // Matched up to a little past the screen, with room for a match that starts there.
        HighlightWalker walker(hs, oneChar, line.first(std::min(length, to + longest + 3)));
        for (int at = std::max(0, from - kChainLead);;) {
            const HighlightMatch m = walker.next(at);
            if (!m.found() || m.start >= to)
                break;
            at = m.end;
            if (m.end <= from)
                continue;
            const QColor colour = bgrColour(hs[m.slot].colour);
            for (size_t r = first; r <= last; ++r) {
                const RowXs &row = xs[r - first];
                if (m.end <= row.from() || m.start >= row.to())
                    continue;
                const qreal x1 = row.x(m.start);
                const qreal x2 = row.x(m.end);
                const QRectF &cell = rows[r].rect;
                p.fillRect(QRectF(cell.left() + x1, cell.top(), x2 - x1, cell.height()), colour);
            }
        }
        first = last + 1;
    }
}

int HighlightPainter::guideLineViewportX() const
{
    const ViewSettings &s = m_view.settings();
    if (!s.showLine)
        return -1;
    const QTextBlock top = m_edit.topBlock();
    qreal left = m_edit.document()->documentMargin();
    if (top.isValid())
        left += m_edit.blockArea(top).left();
    return guideLineX(qRound(left), m_view.measurer().referenceWidth(), s.posLine,
                      m_edit.viewport()->width());
}

void HighlightPainter::paintGuideLine(QPainter &p) const
{
    const int x = guideLineViewportX();
    if (x < 0)
        return;
    p.setPen(QPen(bgrColour(m_view.settings().lineColor), 1));
    p.drawLine(x, 0, x, m_edit.viewport()->height());
}

} // namespace vorlane
