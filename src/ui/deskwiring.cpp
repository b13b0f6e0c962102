/*
 * Connects the main frame to the alarm and options code through an object and callbacks that reach
 * back into the frame. connectDeskTools gives the view's alarm state a FrameAlarmWindow and fills
 * in the options window's callbacks; these capture the frame by reference, so they must not run
 * after the frame is gone. FrameAlarmWindow is owned by the frame as its QObject parent, and it
 * watches the whole application's events so it can clear the alarm colour at the first key, click
 * or wheel turn in the frame.
 */
#include "deskwiring.h"

#include "alarmtones.h"
#include "app/alarm.h"
#include "app/options.h"
#include "core/commandids.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "mainframe.h"
#include "noteedit.h"

#include <QApplication>
#include <QEvent>

namespace vorlane {

namespace {

class FrameAlarmWindow : public QObject, public AlarmWindow
{
public:
    explicit FrameAlarmWindow(CMainFrame &frame) : QObject(&frame), m_frame(frame)
    {
        qApp->installEventFilter(this);
    }

    QString title() const override { return m_frame.windowTitle(); }
    void setTitle(const QString &title) override { m_frame.setWindowTitle(title); }

    void bringToFront() override
    {
        // Only the minimized bit is cleared, so a maximized frame stays maximized.
        if (m_frame.isMinimized())
            m_frame.setWindowState(m_frame.windowState() & ~Qt::WindowMinimized);
        // The command is sent only while the view's flag is off, so it is never sent again when
        // the frame is already on top.
        if (!m_frame.view().alwaysOnTop)
            m_frame.dispatch(ID_ALWAYS_ON_TOP);
        m_frame.raise();
        m_frame.activateWindow();
    }

    void showAlarmBackground(bool on) override
    {
        QWidget *viewport = m_frame.edit()->viewport();
        QPalette p = m_frame.edit()->palette();
        const int c = m_frame.view().settings().alarmColor;
        p.setColor(QPalette::Base,
                   on ? QColor(colourRed(c), colourGreen(c), colourBlue(c)) : QColor(Qt::white));
        m_frame.edit()->setPalette(p);
        viewport->update();
    }

    void playTones() override { playAlarmTones(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The message itself goes on as usual.
        switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == m_frame.edit())
                dismissAlarmColour(m_frame.view());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            // Any click in a widget whose window is the frame counts, including a non-client-area
            // press where the platform reports one.
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->window() == &m_frame)
                dismissAlarmColour(m_frame.view());
            break;
        case QEvent::Wheel:
            // Wheel events are delivered to the edit's viewport, not to the edit itself.
            if (watched == m_frame.edit()->viewport())
                dismissAlarmColour(m_frame.view());
            break;
        default:
            break;
        }
        return false;
    }

private:
    CMainFrame &m_frame;
};

} // namespace

void connectDeskTools(CMainFrame &frame)
{
    CVorlaneView &view = frame.view();
    alarmState(view).window = new FrameAlarmWindow(frame);

    OptionsWindow &options = optionsWindow(view);
    options.tabStopChanged = [&frame] {
        CVorlaneView &v = frame.view();
        // The tab width in pixels is the tab stop in characters times the reference width: 4 stops
        // at 8 px give 32 px.
        frame.edit()->setTabStopDistance(v.settings().tabStop * v.measurer().referenceWidth());
        frame.edit()->viewport()->update();
    };
    options.size = [&frame] {
        if (frame.isMaximized())
            return std::pair{-1, -1};
        const QSize outer = frame.frameGeometry().size();
        return std::pair{outer.width(), outer.height()};
    };
    options.noConfirm = [&frame] { return frame.document().noConfirm; };
    options.setNoConfirm = [&frame](bool on) { frame.document().noConfirm = on; };
}

} // namespace vorlane
