#include "highlightpainter.h"

#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/highlightmatch.h"
#include "display/linenumbers.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"

#include <QPainter>
#include <algorithm>

namespace vorlane {

namespace {

// The matches of a line are walked from this far before the part on screen: a chain of matches
// (they never overlap) that reaches into the screen from further away is a run of one repeated
// pattern longer than this.
constexpr int kChainLead = 1024;

} // namespace

QColor bgrColour(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

HighlightPainter::HighlightPainter(GridEdit &edit, GridSurface &surface, CVorlaneView &view)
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

    std::vector<GridEdit::ScreenRow> rows = m_edit.rowsOnScreen();
    std::erase_if(rows, [bottom](const GridEdit::ScreenRow &r) { return r.rect.top() >= bottom; });
    const MemoryEditSurface &model = m_edit.model();
    for (size_t first = 0; first < rows.size();) {
        // The rows of one line on screen.
        size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1].line == rows[first].line)
            ++last;
        const int start = model.lineStart(rows[first].line);
        const int length =
            std::clamp(model.lineLength(rows[first].line), 0, int(text.size()) - start);
        const QStringView line = QStringView(text).sliced(start, length);
        const int from = rows[first].from - start;
        const int to = rows[last].to - start;

        // Matched up to a little past the screen, with room for a match that starts there.
        HighlightWalker walker(hs, oneChar, line.first(std::min(length, to + longest + 3)),
                               &m_matchers);
        for (int at = std::max(0, from - kChainLead);;) {
            const HighlightMatch m = walker.next(at);
            if (!m.found() || m.start >= to)
                break;
            at = m.end;
            if (m.end <= from)
                continue;
            const QColor colour = bgrColour(hs[m.slot].colour);
            for (size_t r = first; r <= last; ++r) {
                const GridEdit::ScreenRow &row = rows[r];
                if (start + m.end <= row.from || start + m.start >= row.to)
                    continue;
                const int x1 = m_edit.xOf(row, start + m.start);
                const int x2 = m_edit.xOf(row, start + m.end);
                // Inside a right-to-left run the end shows left of the start.
                p.fillRect(QRect(x1, row.rect.top(), x2 - x1, row.rect.height()).normalized(),
                           colour);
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
    return guideLineX(m_edit.textLeft(), m_view.measurer().referenceWidth(), s.posLine,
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
