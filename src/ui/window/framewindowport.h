#pragma once

#include "core/windowport.h"

#include <QObject>
#include <QPalette>
#include <optional>

namespace vorlane {

class CMainFrame;

// The main window as the view's tools see it: the display (through the frame's DisplayWindow),
// the caption, bringing the window to the front, the alarm colour and its dismissal by a key, a
// click or a wheel turn, the tones, the tab stops, the window size, the document's flag and the
// file information lines. Made by the frame before its view, which it is given to.
class FrameWindowPort : public QObject, public WindowPort
{
public:
    explicit FrameWindowPort(CMainFrame &frame);

    // Starts watching for what dismisses the alarm colour; once the frame is whole.
    void watchInput();

    void repaint() override;
    void applyLayout() override;
    std::optional<ScreenLines> screenLines(int rowCapacity) const override;
    QString title() const override;
    void setTitle(const QString &title) override;
    void bringToFront() override;
    void showAlarmBackground(bool on) override;
    void playTones() override;
    void tabStopChanged() override;
    std::pair<int, int> outerSize() const override;
    std::optional<bool> noConfirm() const override;
    void setNoConfirm(bool on) override;
    QString fileInfoText(const QStringList &files) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CMainFrame &m_frame;
    std::optional<QPalette> m_palette; // the note's palette while the alarm colour shows
};

} // namespace vorlane
