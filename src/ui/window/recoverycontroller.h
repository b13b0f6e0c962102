#pragma once

#include "document/recoverystore.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>

class QWidget;

namespace vorlane {

// The answer to the offer of notes left by ended processes.
struct RecoveryAnswer
{
    enum Kind { Restore, Discard, Later };
    Kind kind = Later;
    int index = 0; // the note restored or discarded
};

// Keeps a copy of the window's unsaved note in its recovery file. A change only starts a timer;
// when it fires the note's text is taken (a shared copy) and written on a thread of its own, so
// typing never waits for the disk. The copy goes when the note is saved or unmodified again and
// when the window closes normally; a crash or a killed process leaves it for the next start.
class RecoveryController : public QObject
{
    Q_OBJECT
public:
    // What the controller needs of the window.
    struct Note
    {
        std::function<bool()> modified;
        std::function<QString()> text;
        std::function<QString()> path;
        // Puts a recovered note in the window, modified; false when the window cannot hold it,
        // and then nothing of the window changed.
        std::function<bool(const RecoveryNote &)> restore;
        // Shows a message in the status pane.
        std::function<void(const QString &)> report;
        // Tells the user, in a message box, why a note cannot be restored.
        std::function<void(const QString &)> warn;
    };
    using Asker = std::function<RecoveryAnswer(QWidget *parent, const QList<LeftNote> &notes)>;

    RecoveryController(Note note, const QString &folder, QObject *parent = nullptr);
    // Waits for a write in progress; the file stays (only a normal close removes it).
    ~RecoveryController() override;

    static QString writeFailureMessage();
    static QString tooLargeMessage();
    static QString brokenMessage();

    void setInterval(int ms) { m_timer.setInterval(ms); }
    int interval() const { return m_timer.interval(); }
    QString fileName() const { return m_fileName; }

    // The text changed: the only work on the keystroke's path is starting the timer.
    void noteChanged();
    // The note was saved, opened or started afresh: its copy goes when it is not modified.
    void noteSettled();
    // The window closes normally (saved, or the user let the changes go): the copy goes.
    void noteClosed();
    // Writes the copy now (or removes it when the note is not modified); the timer's work.
    void writeNow();
    // Waits until the writes and removals asked for so far are done.
    void waitForWriter();

    // Offers the notes left by processes that no longer run, through `ask` (the dialog unless
    // replaced): restore one, discard some, or keep them for later. A note that cannot be
    // restored (too large, or its file damaged) is kept, the user is told why, and the offer
    // comes again.
    void offerLeftNotes(QWidget *parent);
    Asker ask;

private:
    void queue(std::function<void()> job);
    void written(bool ok);

    Note m_note;
    QString m_folder;
    RecoveryStore m_store; // used only on the writer's thread
    QString m_fileName;
    QTimer m_timer;
    QThreadPool m_writer;
    bool m_written = false;
    bool m_reported = false;
};

} // namespace vorlane
