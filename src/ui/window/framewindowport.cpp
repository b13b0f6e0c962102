/*
 * Adapts the main frame to the view's window-side needs: the display's repaint, layout and screen
 * rows, the title, bringing the window forward, the alarm colour and tones, the tab stop, the
 * outer size and the no-confirm flag. Display calls do nothing, or give no rows, until the frame
 * has made its DisplayWindow. The alarm colour is cleared by a key in the note, a click in the
 * frame or a wheel turn over the text, once watchInput has installed the application-wide filter.
 */
#include "framewindowport.h"

#include "core/commandids.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "desk/alarm.h"
#include "displaywindow.h"
#include "mainframe.h"
#include "palettecolours.h"
#include "ui/desktop/alarmtones.h"
#include "ui/grid/gridedit.h"

#include <QApplication>
#include <QEvent>

namespace vorlane {

FrameWindowPort::FrameWindowPort(CMainFrame &frame) : QObject(&frame), m_frame(frame) {}

void FrameWindowPort::watchInput()
{
    // Not done in the constructor; until this is called no input clears the alarm colour.
    qApp->installEventFilter(this);
}

// The display exists once the frame has made it; the view's first refreshes come before that.
void FrameWindowPort::repaint()
{
    if (DisplayWindow *d = m_frame.displayWindow())
        d->repaint();
}

void FrameWindowPort::applyLayout()
{
    if (DisplayWindow *d = m_frame.displayWindow())
        d->applyLayout();
}

std::optional<ScreenLines> FrameWindowPort::screenLines(int rowCapacity) const
{
    if (DisplayWindow *d = m_frame.displayWindow())
        return d->screenLines(rowCapacity);
    // No value, rather than empty rows, tells the caller the display does not exist yet.
    return std::nullopt;
}

QString FrameWindowPort::title() const
{
    return m_frame.windowTitle();
}

void FrameWindowPort::setTitle(const QString &title)
{
    m_frame.setWindowTitle(title);
}

void FrameWindowPort::bringToFront()
{
    if (m_frame.isMinimized())
        m_frame.setWindowState(m_frame.windowState() & ~Qt::WindowMinimized);
    // Dispatched only while the command is unchecked, so a window already on top stays on top.
    if (!m_frame.view().isChecked(ID_ALWAYS_ON_TOP))
        m_frame.dispatch(ID_ALWAYS_ON_TOP);
    m_frame.raise();
    m_frame.activateWindow();
    // The keys go to the note at once, whatever had the focus before.
    m_frame.edit()->setFocus(Qt::ActiveWindowFocusReason);
}

void FrameWindowPort::showAlarmBackground(bool on)
{
    GridEdit *edit = m_frame.edit();
    if (on) {
        // Kept from the first call only, so repeated calls while the colour shows keep the note's
        // own palette to restore.
        if (!m_palette)
            m_palette = edit->palette();
        QPalette p = *m_palette;
        const int c = m_frame.view().settings().alarmColor;
        const QColor alarm(colourRed(c), colourGreen(c), colourBlue(c));
        p.setColor(QPalette::Base, alarm);
        p.setColor(QPalette::Text, textColourOn(alarm, p.color(QPalette::Text)));
        edit->setPalette(p);
    } else if (m_palette) {
        // The note's own colours again, light or dark, and the keys back in the note (a click
        // on the frame that cleared the colour may have taken the focus).
        edit->setPalette(*m_palette);
        m_palette.reset();
        edit->setFocus(Qt::OtherFocusReason);
    }
    edit->viewport()->update();
}

void FrameWindowPort::playTones()
{
    playAlarmTones();
}

void FrameWindowPort::tabStopChanged()
{
    CVorlaneView &v = m_frame.view();
    m_frame.edit()->setTabStop(v.settings().tabStop);
}

std::pair<int, int> FrameWindowPort::outerSize() const
{
    // -1, -1 stands for maximized; otherwise the size includes the window frame.
    if (m_frame.isMaximized())
        return {-1, -1};
    const QSize outer = m_frame.frameGeometry().size();
    return {outer.width(), outer.height()};
}

std::optional<bool> FrameWindowPort::noConfirm() const
{
    // Always holds a value here.
    return m_frame.document().noConfirm;
}

void FrameWindowPort::setNoConfirm(bool on)
{
    m_frame.document().noConfirm = on;
}

QString FrameWindowPort::fileInfoText(const QStringList &files)
{
    return m_frame.fileInfoText(files);
}

bool FrameWindowPort::eventFilter(QObject *watched, QEvent *event)
{
    // The message itself goes on as usual.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == m_frame.edit())
            dismissAlarmColour(m_frame.view());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // Any widget whose top-level window is the frame counts, the frame itself included.
        if (auto *w = qobject_cast<QWidget *>(watched); w && w->window() == &m_frame)
            dismissAlarmColour(m_frame.view());
        break;
    case QEvent::Wheel:
        if (watched == m_frame.edit()->viewport())
            dismissAlarmColour(m_frame.view());
        break;
    default:
        break;
    }
    return false;
}

} // namespace vorlane
