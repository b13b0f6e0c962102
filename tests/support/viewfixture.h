#pragma once

#include "core/clipboard.h"
#include "core/dialoghost.h"
#include "core/memoryeditsurface.h"
#include "core/settingsstore.h"
#include "core/textmeasurer.h"
#include "core/timerhost.h"
#include "core/vorlaneview.h"
#include "core/windowport.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vorlane {

// Answers dialogs from a queue: each entry is the fields to set, or nothing to cancel. With the
// queue empty a dialog named in `standing` is accepted with its fields (the name "*" stands for
// every dialog), any other is cancelled; information dialogs only show and are never accepted.
// Records the dialogs shown and the messages.
class ScriptedDialogHost : public DialogHost
{
public:
    void answer(const QHash<QString, QString> &fields) { m_queue.append(fields); }
    void cancelNext() { m_queue.append(std::nullopt); }

    bool run(DialogValues &values) override;
    void message(const QString &text) override { messages.append(text); }
    bool ask(const QString &text) override
    {
        messages.append(text);
        return askAnswer;
    }

    QStringList shown;    // dialog names in the order they ran
    QStringList messages; // message boxes and questions
    bool askAnswer = false;
    QHash<QString, QHash<QString, QString>> standing; // dialog name -> fields

private:
    QList<std::optional<QHash<QString, QString>>> m_queue;
};

// Records which timers run.
class RecordingTimerHost : public TimerHost
{
public:
    void start(int id, int ms) override { running.insert(id, ms); }
    void stop(int id) override { running.remove(id); }
    QHash<int, int> running; // id -> period
};

// A window that records what the tools ask of it, for tests.
class RecordingWindow : public WindowPort
{
public:
    void repaint() override { ++repaints; }
    void applyLayout() override { ++layouts; }
    std::optional<ScreenLines> screenLines(int) const override { return std::nullopt; }
    QString title() const override { return shownTitle; }
    void setTitle(const QString &t) override { shownTitle = t; }
    void bringToFront() override { ++fronts; }
    void showAlarmBackground(bool on) override { background = on; }
    void playTones() override { ++tones; }
    void tabStopChanged() override { ++tabChanges; }
    std::pair<int, int> outerSize() const override { return size; }
    std::optional<bool> noConfirm() const override { return documentNoConfirm; }
    void setNoConfirm(bool on) override { documentNoConfirm = on; }
    QString fileInfoText(const QStringList &files) override
    {
        return fileInfo ? fileInfo(files) : QString();
    }

    int repaints = 0;
    int layouts = 0;
    QString shownTitle;
    int fronts = 0;
    bool background = false;
    int tones = 0;
    int tabChanges = 0;
    std::pair<int, int> size{-1, -1};
    std::optional<bool> documentNoConfirm; // nothing: no document
    std::function<QString(const QStringList &)> fileInfo;
};

// A view over a memory surface with a private profile, for tests.
struct ViewFixture
{
    MemoryEditSurface surface;
    MemorySettingsStore store;
    FixedPitchMeasurer measurer;
    MemoryClipboard clipboard;
    ScriptedDialogHost dialogs;
    RecordingTimerHost timers;
    RecordingWindow window;
    FramePort *frame = nullptr; // given to the view when it is made (rebuild())
    std::unique_ptr<CVorlaneView> view;

    explicit ViewFixture(const QString &text = QString());

    // Re-creates the view, so that settings written to `store` take effect.
    void rebuild();
    void setInt(const QString &key, int value);
    void setString(const QString &key, const QString &value);

    // Loads `text` and selects [anchor, caret) (caret < anchor puts the caret at the start).
    void load(const QString &text, int anchor = 0, int caret = 0);
    // Runs a command; returns whether it ran.
    bool run(int id) { return view->execute(id); }
    QString text() const { return surface.text(); }
    Selection selection() const { return surface.selection(); }
};

// Text with "\n" written as a plain LF; "|" helpers are left to the tests.
inline QString crlf(QString s)
{
    return s.replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

} // namespace vorlane
