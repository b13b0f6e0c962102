/*
 * Gives the view's alarm a window to act on and fills the options window's callbacks from the main
 * frame. The alarm side is a QObject owned by the frame that also filters every event of the
 * application, so a key in the note, a click anywhere in the frame or a wheel turn over the text
 * clears the alarm colour. The option callbacks capture the frame by reference, so they rely on it
 * outliving the options window.
 */
#include "deskwiring.h"

#include "core/commandids.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "desk/alarm.h"
#include "desk/options.h"
#include "mainframe.h"
#include "noteedit.h"
#include "palettecolours.h"
#include "ui/desktop/alarmtones.h"

#include <QApplication>
#include <QEvent>
#include <optional>

namespace vorlane {

namespace {

class FrameAlarmWindow : public QObject, public AlarmWindow
{
public:
    explicit FrameAlarmWindow(CMainFrame &frame) : QObject(&frame), m_frame(frame)
    {
        // Application-wide, so clicks on any child of the frame, and in its non-client area, reach
        // eventFilter.
        qApp->installEventFilter(this);
    }

    QString title() const override { return m_frame.windowTitle(); }
    void setTitle(const QString &title) override { m_frame.setWindowTitle(title); }

    void bringToFront() override
    {
        if (m_frame.isMinimized())
            m_frame.setWindowState(m_frame.windowState() & ~Qt::WindowMinimized);
        // Dispatched only while the view's flag is off, so a window already on top is left that
        // way.
        if (!m_frame.view().alwaysOnTop)
            m_frame.dispatch(ID_ALWAYS_ON_TOP);
        m_frame.raise();
        m_frame.activateWindow();
        // The keys go to the note at once, whatever had the focus before.
        m_frame.edit()->setFocus(Qt::ActiveWindowFocusReason);
    }

    void showAlarmBackground(bool on) override
    {
        NoteEdit *edit = m_frame.edit();
        if (on) {
            // Saved only on the first call, so a second call while the colour shows does not take
            // the alarm palette for the note's own.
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

private:
    CMainFrame &m_frame;
    std::optional<QPalette> m_palette; // the note's palette while the alarm colour shows
};

} // namespace

void connectDeskTools(CMainFrame &frame)
{
    CVorlaneView &view = frame.view();
    alarmState(view).window = new FrameAlarmWindow(frame);

    OptionsWindow &options = optionsWindow(view);
    options.tabStopChanged = [&frame] {
        CVorlaneView &v = frame.view();
        // The distance in pixels is the tab stop in reference widths: 4 stops of an 8-pixel
        // reference give 32.
        frame.edit()->setTabStopDistance(v.settings().tabStop * v.measurer().referenceWidth());
        frame.edit()->viewport()->update();
    };
    options.size = [&frame] {
        // -1, -1 stands for maximized; otherwise the size includes the window frame.
        if (frame.isMaximized())
            return std::pair{-1, -1};
        const QSize outer = frame.frameGeometry().size();
        return std::pair{outer.width(), outer.height()};
    };
    options.noConfirm = [&frame] { return frame.document().noConfirm; };
    options.setNoConfirm = [&frame](bool on) { frame.document().noConfirm = on; };
}

} // namespace vorlane
