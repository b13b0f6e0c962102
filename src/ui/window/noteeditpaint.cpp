// The text of the edit field as the widget paints it, except for long rows: the widget draws a
// row by walking every item of its line, off screen or not, so a line of a million units costs
// hundreds of milliseconds a paint. A long row is drawn from the layout of the part on screen.
#include "noteedit.h"
#include "screenspan.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace vorlane {

// Defined here, where screenspan.h makes ScreenSpan a complete type, which the std::unique_ptr
// members kept in m_spans need in order to be destroyed.
NoteEdit::~NoteEdit() = default;

// Returns null for a bad line index or for a row of kLongRow units or fewer, so only long rows get
// a span. Otherwise it returns the kept span whose key matches every field. A hit stamps the entry
// with m_paint, the current paint's value. A miss builds and keeps a new span.
const ScreenSpan *NoteEdit::screenSpan(const QTextBlock &block, int line) const
{
    const QTextLayout *layout = block.layout();
    if (!layout || line < 0 || line >= layout->lineCount()
        || layout->lineAt(line).textLength() <= ScreenSpan::kLongRow)
        return nullptr;
    const QTextLine row = layout->lineAt(line);
    // The visible horizontal range in layout coordinates. For example, when scrolled 300 px right,
    // contentOffset().x() is -300, so the span covers 300 to 300 plus the viewport width.
    const qreal left = -contentOffset().x();
    SpanKey key{block.blockNumber(),
                line,
                m_change,
                row.textStart(),
                row.textLength(),
                row.naturalTextWidth(),
                row.height(),
                left,
                left + viewport()->width(),
                document()->defaultFont()};
    // Linear search over the kept spans. Any change in the key (an edit through m_change, a
    // scroll, a resize or a font change) misses and leads to a new span.
    for (KeptSpan &k : m_spans) {
        if (k.key == key) {
            k.paint = m_paint;
            return k.span.get();
        }
    }
    // The span is owned through a unique_ptr. The returned pointer stays valid when m_spans grows,
    // since only the owning pointers move.
    auto span =
        std::make_unique<ScreenSpan>(block, line, key.left, key.right, document()->defaultFont());
    m_spans.push_back({std::move(key), std::move(span), m_paint});
    return m_spans.back().span.get();
}

// Walks the blocks from the first visible one until a block's top passes the viewport bottom. The
// b.length() test skips the per-line loop for short blocks, because no line can be longer than its
// block.
bool NoteEdit::longRowShown() const
{
    const qreal bottom = viewport()->height();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        if (blockArea(b).top() > bottom)
            break;
        const QTextLayout *layout = b.layout();
        for (int i = 0; b.length() > ScreenSpan::kLongRow && i < layout->lineCount(); ++i) {
            if (layout->lineAt(i).textLength() > ScreenSpan::kLongRow)
                return true;
        }
    }
    return false;
}

// With no long row on screen, the widget paints as usual. Otherwise the block loop is repeated
// here, so that each long row can be drawn from its span.
void NoteEdit::paintText(QPaintEvent *e)
{
    if (!longRowShown()) {
        QPlainTextEdit::paintEvent(e);
        return;
    }
    // The widget's own paint, block by block, with the long rows drawn from their spans.
    QPainter painter(viewport());
    QPointF offset(contentOffset());
    QRect er = e->rect();
    const QRect viewportRect = viewport()->rect();
    const qreal maximumWidth = document()->documentLayout()->documentSize().width();
    painter.setBrushOrigin(offset);
    // The right edge of the paint: the wider of the viewport and the document, less the margin, in
    // viewport coordinates.
    const int maxX = int(offset.x() + std::max<qreal>(viewportRect.width(), maximumWidth)
                         - document()->documentMargin());
    er.setRight(std::min(er.right(), maxX));
    painter.setClipRect(er);
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();

    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF r = blockBoundingRect(block).translated(offset);
        QTextLayout *layout = block.layout();
        // Hidden blocks and blocks outside the exposed rectangle draw nothing. The offset still
        // advances past them at the end of the loop.
        if (block.isVisible() && r.bottom() >= er.top() && r.top() <= er.bottom()) {
            QList<QTextLayout::FormatRange> selections;
            const int blpos = block.position();
            const int bllen = block.length();
            // Selections are made relative to the block, and only nonempty ones that overlap it
            // are kept. For example, a block at 100 with length 20 and a selection 95..105 gives
            // start -5, length 10.
            for (const QAbstractTextDocumentLayout::Selection &range : context.selections) {
                const int selStart = range.cursor.selectionStart() - blpos;
                const int selEnd = range.cursor.selectionEnd() - blpos;
                if (selStart < bllen && selEnd > 0 && selEnd > selStart)
                    selections.append({selStart, selEnd - selStart, range.format});
            }
            // The block length counts its break, so a caret just after the block's last character
            // still belongs to this block. Every other block gets -1.
            const bool drawCursor =
                context.cursorPosition >= blpos && context.cursorPosition < blpos + bllen;
            const int cursor = drawCursor ? context.cursorPosition - blpos : -1;
            // A layout holding input-method pre-edit text is always drawn by the widget, long rows
            // included.
            const bool own = layout->preeditAreaText().isEmpty();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QRectF lineRect = line.rect().translated(offset);
                // Rows wholly above or below the exposed rectangle are skipped.
                if (lineRect.bottom() < er.top() || lineRect.top() > er.bottom())
                    continue;
                if (const ScreenSpan *span = own ? screenSpan(block, i) : nullptr) {
                    span->draw(painter, offset, selections, er, cursor, cursorWidth());
                    continue;
                }
                // A row of usual length: the line as the widget draws it.
                painter.save();
                // The clip keeps this row's drawing inside its own band of the exposed rectangle.
                painter.setClipRect(QRectF(er).intersected(QRectF(er.left(), lineRect.top(),
                                                                  er.width(), lineRect.height())),
                                    Qt::IntersectClip);
                layout->draw(&painter, offset, selections, lineRect);
                // A position at the end of a row's text belongs to the next row, except on the
                // last row. For example, with row 0 covering 0..9, a caret at 10 draws on row 1,
                // or on row 0 only if it is the last row.
                if (cursor >= line.textStart()
                    && (cursor < line.textStart() + line.textLength()
                        || i == layout->lineCount() - 1))
                    layout->drawCursor(&painter, offset, cursor, cursorWidth());
                painter.restore();
            }
        }
        // Stops once the next block would start below the viewport.
        offset.ry() += r.height();
        if (offset.y() > viewportRect.height())
            break;
    }
}

} // namespace vorlane
