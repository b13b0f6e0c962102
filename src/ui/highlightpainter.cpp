#include "highlightpainter.h"

#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/highlightmatch.h"
#include "display/linenumbers.h"
#include "noteedit.h"
#include "qteditsurface.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace vorlane {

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
    const qreal right = m_edit.viewport()->width();

    for (QTextBlock b = m_edit.topBlock(); b.isValid(); b = b.next()) {
        const QRectF area = m_edit.blockArea(b);
        if (area.top() >= bottom)
            break;
        if (area.bottom() <= dirty.top() || !b.isVisible())
            continue;
        const QTextLayout *layout = b.layout();
        if (layout->lineCount() == 0)
            continue;
        const int start = m_surface.toModel(b.position());
        const int length = std::clamp(b.length() - 1, 0, int(text.size()) - start);
        // Only the part on screen is matched, with room for a match that starts there.
        int shown = 0;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine tl = layout->lineAt(i);
            if (area.top() + tl.y() >= bottom)
                break;
            shown = tl.textStart() + tl.textLength();
            if (i == layout->lineCount() - 1 || layout->lineCount() == 1)
                shown = std::min(shown, tl.xToCursor(right - area.left()) + 1);
        }
        shown = std::min(shown, length);
        const QStringView line =
            QStringView(text).sliced(start, std::min(length, shown + longest + 3));
        HighlightWalker walker(hs, oneChar, line);
        for (int from = 0;;) {
            const HighlightMatch m = walker.next(from);
            if (!m.found() || m.start > shown)
                break;
            from = m.end;
            const QColor colour = bgrColour(hs[m.slot].colour);
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine tl = layout->lineAt(i);
                const int ls = tl.textStart();
                const int le = ls + tl.textLength();
                if (m.end <= ls || m.start >= le)
                    continue;
                const qreal x1 = tl.cursorToX(std::max(m.start, ls));
                const qreal x2 = tl.cursorToX(std::min(m.end, le));
                p.fillRect(QRectF(area.left() + x1, area.top() + tl.y(), x2 - x1, tl.height()),
                           colour);
            }
        }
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
