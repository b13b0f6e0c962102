/*
 * Keeps a recovery copy of the unsaved note. A change starts a two-second single-shot timer, and
 * writeNow queues either a write of the note's path and text or, once the note is unmodified, a
 * removal. The jobs run in order on a one-thread pool. Each write result returns to this object's
 * thread through a queued call to written, which reports only the first of a run of failures.
 * offerLeftNotes lets the user restore or discard each copy left in the folder.
 */
#include "recoverycontroller.h"

#include "ui/dialogs/recoverydialog.h"

#include <QDateTime>

namespace vorlane {

RecoveryController::RecoveryController(Note note, const QString &folder, QObject *parent)
    : QObject(parent),
      ask(askAboutLeftNotes),
      m_note(std::move(note)),
      m_folder(folder),
      m_store(folder),
      m_fileName(m_store.fileName())
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryController::writeNow);
    // One thread, so writes and removals happen in the order they were asked for.
    m_writer.setMaxThreadCount(1);
}

RecoveryController::~RecoveryController()
{
    m_timer.stop();
    m_writer.waitForDone();
}

QString RecoveryController::writeFailureMessage()
{
    return QStringLiteral("保存されていないメモの控えを書き込めませんでした。");
}

QString RecoveryController::tooLargeMessage()
{
    return QStringLiteral("控えが大きすぎるため復元できません。控えのファイルは残してあります。");
}

QString RecoveryController::brokenMessage()
{
    return QStringLiteral("控えのファイルが壊れているため復元できません。破棄で削除できます。");
}

// The running timer is not restarted, so steady typing still writes every two seconds instead of
// waiting for a pause.
void RecoveryController::noteChanged()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void RecoveryController::noteSettled()
{
    if (!m_note.modified())
        writeNow();
}

void RecoveryController::noteClosed()
{
    m_timer.stop();
    queue([this] { m_store.remove(); });
    m_written = false;
    // Waiting makes the removal finish before closing goes on.
    m_writer.waitForDone();
}

void RecoveryController::writeNow()
{
    m_timer.stop();
    if (!m_note.modified()) {
        // m_written avoids queuing a removal when no copy was written.
        if (m_written)
            queue([this] { m_store.remove(); });
        m_written = false;
        return;
    }
    RecoveryNote note{m_note.path(), m_note.text(), QDateTime::currentDateTime()};
    m_written = true;
    // The job owns its copy of the path and text, so the worker thread does not read the note.
    queue([this, note = std::move(note)] {
        const bool ok = m_store.write(note);
        QMetaObject::invokeMethod(
            this, [this, ok] { written(ok); }, Qt::QueuedConnection);
    });
}

void RecoveryController::waitForWriter()
{
    m_writer.waitForDone();
}

void RecoveryController::queue(std::function<void()> job)
{
    m_writer.start(std::move(job));
}

void RecoveryController::written(bool ok)
{
    if (ok) {
        m_reported = false;
    } else if (!m_reported) {
        // Once: editing goes on as before.
        m_reported = true;
        m_note.report(writeFailureMessage());
    }
}

void RecoveryController::offerLeftNotes(QWidget *parent)
{
    QList<LeftNote> left = takeLeftNotes(m_folder);
    while (!left.isEmpty()) {
        const RecoveryAnswer answer = ask(parent, left);
        // The index is clamped into the list, so an index out of range picks the first or the last
        // note.
        const int i = std::clamp(answer.index, 0, int(left.size()) - 1);
        if (answer.kind == RecoveryAnswer::Discard) {
            left[i].discard();
            left.removeAt(i);
            continue;
        }
        if (answer.kind == RecoveryAnswer::Restore) {
            std::optional<RecoveryNote> note = left[i].read();
            if (!note && !left[i].tooLarge())
                left[i].broken = true; // changed or damaged since its head was read
            // A failed read or a refused restore warns and asks again, with the file kept in the
            // list.
            if (!note || !m_note.restore(*note)) {
                // The file stays where it is, for a later start or another program.
                m_note.warn(left[i].broken ? brokenMessage() : tooLargeMessage());
                continue;
            }
            LeftNote restored = left.takeAt(i);
            // The old file goes only once the note's own copy is safe.
            RecoveryNote copy{m_note.path(), m_note.text(), QDateTime::currentDateTime()};
            m_timer.stop();
            m_written = true;
            // The restored file is discarded only after the new copy is written, and mutable lets
            // discard run on the captured copy.
            queue([this, copy = std::move(copy), restored]() mutable {
                const bool ok = m_store.write(copy);
                if (ok)
                    restored.discard();
                QMetaObject::invokeMethod(
                    this, [this, ok] { written(ok); }, Qt::QueuedConnection);
            });
        }
        // The loop ends after a restore, and also on an answer that is neither Discard nor
        // Restore.
        break;
    }
}

} // namespace vorlane
