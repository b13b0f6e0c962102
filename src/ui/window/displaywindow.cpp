/*
 * Hooks the highlight painter into the edit's paint pass, keeps the line-number strip in step with
 * scrolling and text changes, and tells the view how many whole rows fit. applyLayout creates or
 * deletes the strip from the settings; a resize places the strip at once and refreshes the row
 * capacity and the view's visible rows on a queued call.
 */
#include "displaywindow.h"

#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/linenumbers.h"
#include "linenumberstrip.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace vorlane {

DisplayWindow::DisplayWindow(GridEdit &edit, GridSurface &surface, CVorlaneView &view)
    : m_edit(edit), m_surface(surface), m_view(view), m_painter(edit, surface, view)
{
    m_edit.paintBelowText = [this](QPainter &p, const QRect &r) {
        m_painter.paintHighlights(p, r);
    };
    m_edit.paintAboveText = [this](QPainter &p, const QRect &) { m_painter.paintGuideLine(p); };
    // The strip follows the rows: a scroll, a change of the text.
    auto followRows = [this] {
        if (m_strip)
            m_strip->update();
    };
    connect(m_edit.verticalScrollBar(), &QScrollBar::valueChanged, this, followRows);
    connect(&m_edit, &GridEdit::textChanged, this, followRows);
    m_edit.installEventFilter(this);
    applyLayout();
}

DisplayWindow::~DisplayWindow()
{
    // Cleared so the edit no longer calls into a painter that is going away.
    m_edit.paintBelowText = {};
    m_edit.paintAboveText = {};
}

void DisplayWindow::applyLayout()
{
    const ViewSettings &s = m_view.settings();
    m_edit.setWrapping(s.wordWrap);
    if (s.showLineNumber) {
        if (!m_strip)
            m_strip = new CLineWnd(m_edit, m_surface, m_view);
        m_edit.setLeftStrip(kLineNumberStripWidth);
        m_strip->place();
        m_strip->show();
    } else {
        // The QPointer goes null after the delete, so a later applyLayout builds a new strip.
        delete m_strip;
        m_edit.setLeftStrip(0);
    }
    updateRowCapacity();
}

ScreenLines DisplayWindow::screenLines(int capacity) const
{
    ScreenLines lines;
    const std::vector<GridEdit::ScreenRow> rows = m_edit.rowsOnScreen();
    for (const GridEdit::ScreenRow &row : rows) {
        // More rows than the capacity: the excess is cut and marked, so a capacity of 3 with 5
        // rows on screen gives 3 rows and moreBelow.
        if (int(lines.rows.size()) == capacity) {
            lines.moreBelow = true;
            return lines;
        }
        lines.rows.push_back({row.start, row.end - row.start});
    }
    lines.moreBelow = m_edit.topRow() + int(rows.size()) < m_edit.rowCount();
    return lines;
}

void DisplayWindow::repaint()
{
    m_edit.viewport()->update();
    if (m_strip)
        m_strip->update();
}

void DisplayWindow::updateRowCapacity()
{
    // Whole rows only: a 500-pixel viewport with 20-pixel rows holds 25, and 510 pixels still 25.
    displayState(m_view).rowCapacity = m_edit.viewport()->height() / m_edit.rowHeight();
}

bool DisplayWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_edit && event->type() == QEvent::Resize) {
        if (m_strip)
            m_strip->place();
        // After the edit has laid itself out for the new size.
        QMetaObject::invokeMethod(
            this,
            [this] {
                updateRowCapacity();
                m_view.RefreshVisible();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vorlane
