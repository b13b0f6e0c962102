#include "highlightpainter.h"

#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/highlightmatch.h"
#include "display/linenumbers.h"
#include "noteedit.h"
#include "qteditsurface.h"
#include "screenrows.h"
#include "screenspan.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace vorlane {

namespace {

// The matches of a line are walked from this far before the part on screen: a chain of matches
// (they never overlap) that reaches into the screen from further away is a run of one repeated
// pattern longer than this.
constexpr int kChainLead = 1024;

// The x of positions of one row on screen, in its block's layout: from the widget's line for a
// row of usual length, from the part on screen for a long row (every question to the line
// itself walks the whole line).
class RowXs
{
public:
    RowXs(const NoteEdit &edit, const QTextBlock &block, int line)
        : m_line(block.layout()->lineAt(line)), m_span(edit.screenSpan(block, line))
    {}
    int from() const { return m_span ? m_span->from() : m_line.textStart(); }
    int to() const { return m_span ? m_span->to() : m_line.textStart() + m_line.textLength(); }
    qreal x(int p) const
    {
        return m_span ? m_span->x(p) : m_line.cursorToX(std::clamp(p, from(), to()));
    }

private:
    QTextLine m_line;
    const ScreenSpan *m_span;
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

    const std::vector<ScreenRow> rows = screenRows(m_edit, bottom);
    for (size_t first = 0; first < rows.size();) {
        // The rows of one block on screen.
        size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1].block == rows[first].block)
            ++last;
        const QTextBlock b = rows[first].block;
        const int start = m_surface.toModel(b.position());
        const int length = std::clamp(b.length() - 1, 0, int(text.size()) - start);
        const QStringView line = QStringView(text).sliced(start, length);
        std::vector<RowXs> xs;
        xs.reserve(last - first + 1);
        for (size_t r = first; r <= last; ++r)
            xs.emplace_back(m_edit, b, rows[r].line);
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
