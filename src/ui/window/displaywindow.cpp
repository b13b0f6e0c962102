#include "displaywindow.h"

#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/linenumbers.h"
#include "linenumberstrip.h"
#include "noteedit.h"
#include "qteditsurface.h"
#include "screenrows.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace vorlane {

DisplayWindow::DisplayWindow(NoteEdit &edit, QtEditSurface &surface, CVorlaneView &view)
    : m_edit(edit), m_surface(surface), m_view(view), m_painter(edit, surface, view)
{
    m_edit.paintBelowText = [this](QPainter &p, const QRect &r) {
        m_painter.paintHighlights(p, r);
    };
    m_edit.paintAboveText = [this](QPainter &p, const QRect &) { m_painter.paintGuideLine(p); };
    connect(&m_edit, &QPlainTextEdit::updateRequest, this, [this] {
        if (m_strip)
            m_strip->update();
    });
    m_edit.installEventFilter(this);
    applyLayout();
}

DisplayWindow::~DisplayWindow()
{
    m_edit.paintBelowText = {};
    m_edit.paintAboveText = {};
}

void DisplayWindow::applyLayout()
{
    const ViewSettings &s = m_view.settings();
    m_edit.setLineWrapMode(s.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    if (s.showLineNumber) {
        if (!m_strip)
            m_strip = new CLineWnd(m_edit, m_surface, m_view);
        m_edit.setLeftStrip(kLineNumberStripWidth);
        m_strip->place();
        m_strip->show();
    } else {
        delete m_strip;
        m_edit.setLeftStrip(0);
    }
    updateRowCapacity();
}

ScreenLines DisplayWindow::screenLines(int capacity) const
{
    ScreenLines lines;
    const std::vector<ScreenRow> rows = screenRows(m_edit, m_edit.viewport()->height());
    int blockStart = -1;
    int blockNumber = -1;
    for (const ScreenRow &row : rows) {
        if (int(lines.rows.size()) == capacity) {
            lines.moreBelow = true;
            return lines;
        }
        if (row.block.blockNumber() != blockNumber) {
            blockNumber = row.block.blockNumber();
            blockStart = m_surface.toModel(row.block.position());
        }
        const QTextLine tl = row.block.layout()->lineAt(row.line);
        lines.rows.push_back({blockStart + tl.textStart(), tl.textLength()});
    }
    if (!rows.empty()) {
        const ScreenRow &last = rows.back();
        lines.moreBelow =
            last.line + 1 < last.block.layout()->lineCount() || last.block.next().isValid();
    }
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
    const int height = m_edit.viewport()->height();
    const std::vector<ScreenRow> rows = screenRows(m_edit, height);
    int lineHeight =
        rows.empty() ? m_edit.fontMetrics().height() : qRound(rows.front().rect.height());
    displayState(m_view).rowCapacity = height / std::max(1, lineHeight);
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
