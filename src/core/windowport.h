#pragma once

#include "screenlines.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace vorlane {

// What the tools ask of the window the note is shown in: its display, its caption, its place on
// the desktop and its document. The window gives one to the view when it makes it; without a
// window (the headless runner, tests) the view uses a HeadlessWindow, where nothing shows.
class WindowPort
{
public:
    virtual ~WindowPort() = default;

    // The display: repaint the text area and the line-number strip; lay the view out again after
    // the wrapping or the strip was switched.
    virtual void repaint() = 0;
    virtual void applyLayout() = 0;
    // The rows on screen from the window's own layout; nothing: the surface's lines stand.
    virtual std::optional<ScreenLines> screenLines(int rowCapacity) const = 0;

    // The caption (the alarm writes its countdown into it).
    virtual QString title() const = 0;
    virtual void setTitle(const QString &title) = 0;
    // The alarm: restore a minimised window and keep it in front (always on top); paint the
    // note's background in the alarm colour (on) or its own colour (off); two tones, 554 Hz for
    // 250 ms, then 440 Hz for 350 ms.
    virtual void bringToFront() = 0;
    virtual void showAlarmBackground(bool on) = 0;
    virtual void playTones() = 0;

    // The options: the tab width changed (re-space the tabs, redraw the line numbers); the outer
    // size, (-1, -1) when maximised; the document's "no save question" flag (nothing: there is no
    // document, the profile's value stands).
    virtual void tabStopChanged() = 0;
    virtual std::pair<int, int> outerSize() const = 0;
    virtual std::optional<bool> noConfirm() const = 0;
    virtual void setNoConfirm(bool on) = 0;

    // The file information lines for a list of files (pasting a copied file list); empty:
    // nothing is pasted.
    virtual QString fileInfoText(const QStringList &files) = 0;
};

// No window: nothing is shown or asked; the caption is only kept.
class HeadlessWindow : public WindowPort
{
public:
    void repaint() override {}
    void applyLayout() override {}
    std::optional<ScreenLines> screenLines(int) const override { return std::nullopt; }
    QString title() const override { return m_title; }
    void setTitle(const QString &title) override { m_title = title; }
    void bringToFront() override {}
    void showAlarmBackground(bool) override {}
    void playTones() override {}
    void tabStopChanged() override {}
    std::pair<int, int> outerSize() const override { return {-1, -1}; }
    std::optional<bool> noConfirm() const override { return std::nullopt; }
    void setNoConfirm(bool) override {}
    QString fileInfoText(const QStringList &) override { return {}; }

private:
    QString m_title;
};

} // namespace vorlane
