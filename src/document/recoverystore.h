#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace vorlane {

// What a recovery file keeps of an unsaved note: its exact text, the file it was opened from or
// saved to (empty for an untitled note) and when it was written.
struct RecoveryNote
{
    QString path;
    QString text;
    QDateTime written;
};

// The file's bytes: a small header, then the path and the text as raw UTF-16LE code units, so
// lone CR and LF, NUL and lone surrogates come back unchanged.
QByteArray encodeRecoveryNote(const RecoveryNote &note);
// Nothing for bytes that are not a whole recovery file.
std::optional<RecoveryNote> decodeRecoveryNote(QByteArrayView bytes);

// The recovery file of one running instance. Its name is unique to the instance and a lock file
// beside it (QLockFile) says that its owner still runs; the lock is taken at the first write and
// given up by remove() or when the store goes, which keeps the data file for a later start.
// Not thread-safe: one thread at a time.
class RecoveryStore
{
public:
    explicit RecoveryStore(QString folder = defaultFolder());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // The "recovery" folder in the user's application data folder.
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    // This instance's data file.
    QString fileName() const;

    // Replaces the file atomically (QSaveFile); false, with the reason in `error`, when the folder
    // or the file cannot be written. The file it replaces stays whole.
    bool write(const RecoveryNote &note, QString *error = nullptr);
    // Removes the data file and gives up the lock.
    void remove();

private:
    bool claim(QString *error);

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
};

// A recovery file whose owner no longer runs, held by this process (its lock taken) until the
// last copy of it goes; while held, no other instance is offered it. Only the file's head is read
// for the offer: the note's file, when it was written, its length and its first units.
struct LeftNote
{
    QString fileName;
    QString path;      // the file the note was opened from or saved to
    QDateTime written; // for a broken file, when the file was last changed
    qint64 length = 0; // units of the text
    QString start;     // the first units of the text, for a listing
    // Not a whole recovery file: cut short, another format or version, or unreadable.
    bool broken = false;
    std::shared_ptr<QLockFile> hold;

    // More than a note can hold: it cannot be restored.
    bool tooLarge() const;
    // The whole note, read now; nothing when the file turns out damaged.
    std::optional<RecoveryNote> read() const;
    // Deletes the file and lets go of it.
    void discard();
};

// The recovery files in `folder` left by processes that no longer run, newest first, then the
// damaged ones, listed so that they can be deleted. Files other instances hold (their own, or ones
// they are offering) are left alone.
QList<LeftNote> takeLeftNotes(const QString &folder = RecoveryStore::defaultFolder());

// The first line of a note for a listing: up to the first line break, at most `maxLength` units,
// control characters shown as blanks.
QString firstLineOf(const QString &text, int maxLength = 40);

} // namespace vorlane
