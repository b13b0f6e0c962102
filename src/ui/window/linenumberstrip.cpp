/*
 * Paints the numbers beside the edit's text and turns presses and drags over them into line
 * selections. Each paint fills the strip, then walks the edit's rows on screen, numbers only the
 * rows where a logical line starts, and keeps the texts in m_shown. rowAt maps a strip y to an
 * index into those same rows, and the mouse handlers pass that index to selectStripRow.
 * m_firstLine and m_lastRow carry the scroll position and the last selected row from one event to
 * the next.
 */
#include "linenumberstrip.h"

#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/linenumbers.h"
#include "highlightpainter.h"
#include "palettecolours.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace vorlane {

CLineWnd::CLineWnd(GridEdit &edit, GridSurface &surface, CVorlaneView &view)
    : QWidget(&edit), m_edit(edit), m_surface(surface), m_view(view)
{
    setObjectName(QStringLiteral("CLineWnd"));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setCursor(Qt::ArrowCursor);
}

void CLineWnd::place()
{
    const QRect cr = m_edit.contentsRect();
    setGeometry(cr.left(), cr.top(), kLineNumberStripWidth, cr.height());
    update();
}

void CLineWnd::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor background = lineNumberBackground(m_view.settings().lineNumberColor, palette());
    p.fillRect(rect(), background);
    p.setPen(textColourOn(background, palette().color(QPalette::WindowText)));

    const int first = m_surface.firstVisibleLine();
    // When the first visible line has moved since the last paint, the remembered drag row is moved
    // by the same amount, so a drag that goes on after a scroll still compares rows in the new
    // view.
    if (m_lastRow >= 0 && first != m_firstLine)
        m_lastRow += first - m_firstLine;
    m_firstLine = first;

    m_shown.clear();
    const QString text = m_surface.text();
    const quint64 version = displayState(m_view).textVersion;
    // Rows are placed in viewport coordinates, while the strip sits at the top of the contents
    // rect, so the gap between the two is added to each row's top.
    const int viewportTop = m_edit.viewport()->geometry().top() - m_edit.contentsRect().top();
    for (const GridEdit::ScreenRow &row : m_edit.rowsOnScreen()) {
        const int y = viewportTop + row.rect.top();
        // A row cut off at the bottom shows no number.
        if (y + row.rect.height() + 1 > height())
            break;
        if (row.row != 0) {
            m_shown << QString();
            continue;
        }
        // The number is one plus the line feeds before the row's start: a row that starts after
        // two line feeds shows 3.
        const qint64 number = 1 + m_lineFeeds.before(text, row.start, version);
        const QString shown = lineNumberText(number);
        m_shown << shown;
        const QRect cell(kTextLeft, y, width() - kTextLeft, row.rect.height());
        p.fillRect(cell, background);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
}

int CLineWnd::rowAt(int y) const
{
    const int viewportTop = m_edit.viewport()->geometry().top() - m_edit.contentsRect().top();
    const std::vector<GridEdit::ScreenRow> rows = m_edit.rowsOnScreen();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are walked top down, and the first one whose bottom lies below y decides. A y
        // inside it gives its index. A y in the gap above it gives -1, except above the first row,
        // which maps to row 0.
        if (y - viewportTop < rows[i].rect.top() + rows[i].rect.height())
            return y - viewportTop >= rows[i].rect.top() || i == 0 ? int(i) : -1;
    }
    // Below the last row, or with no rows at all.
    return -1;
}

void CLineWnd::mousePressEvent(QMouseEvent *e)
{
    const int row = rowAt(e->position().toPoint().y());
    // A left press passes the Shift state as the third argument. A right press always passes true.
    // Both pass false as the fourth, which a drag passes as true.
    if (e->button() == Qt::LeftButton) {
        m_lastRow = row;
        selectStripRow(m_view, row, e->modifiers() & Qt::ShiftModifier, false);
    } else if (e->button() == Qt::RightButton) {
        m_lastRow = row;
        selectStripRow(m_view, row, true, false);
    }
    e->accept();
}

void CLineWnd::mouseMoveEvent(QMouseEvent *e)
{
    // Only a drag with the left button held selects.
    if (!(e->buttons() & Qt::LeftButton))
        return;
    const int row = rowAt(e->position().toPoint().y());
    // selectStripRow is called only when the pointer enters another row, not on every pixel of
    // movement.
    if (row != m_lastRow) {
        m_lastRow = row;
        selectStripRow(m_view, row, true, true);
    }
}

void CLineWnd::mouseReleaseEvent(QMouseEvent *e)
{
    // An accepted event is not passed on to the parent edit.
    e->accept(); // no context menu over the strip
}

void CLineWnd::contextMenuEvent(QContextMenuEvent *e)
{
    // Accepting here keeps the edit's context menu from opening over the strip.
    e->accept();
}

} // namespace vorlane
