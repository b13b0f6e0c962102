#pragma once

#include <QByteArray>
#include <QString>

namespace vorlane {

// What a save may do beyond the usual.
struct ReplaceOptions
{
    // Write over a file that is read-only (no write permission bit, or none for this user); the
    // caller asked the user first. Without it such a file is refused and left as it was.
    bool replaceReadOnly = false;
};

// How a save ended.
struct ReplaceOutcome
{
    int error = 0;         // errno of the step that failed; 0 when the file holds the new bytes
    bool readOnly = false; // refused: the file is read-only and replaceReadOnly was not given
    QString keptCopy;      // after a failed in-place write: the file that holds the new bytes
    bool ok() const { return error == 0 && !readOnly; }
};

// Puts `bytes` into the file at `native` (the path in the file system's own bytes) so that a
// failure (a full disk included) never leaves a half-written file behind.
//
// - A symbolic link is followed to the file it names; a path that is neither a regular file nor
//   missing (a device, a FIFO, a folder, a link loop) is refused and never opened.
// - Normally the text goes to a new file in the same folder (its name cut to fit the file
//   system's 255 bytes) that is synced and then takes the old one's place; it keeps the old
//   file's mode, owner and group.
// - The file itself is written in place instead when a new file cannot take its place as it was:
//   it has more than one name (hard links), the new file cannot be given its owner or group, the
//   folder refuses a new file, or the folder refuses the rename (a sticky folder holding another
//   user's file). Where the folder allows, the new text is first written and synced to a file
//   beside it, which stays, named in the outcome, should the in-place write fail; where it does
//   not, the space is reserved first and a failure can still leave the file partly written.
ReplaceOutcome replaceFile(const QByteArray &native, const QByteArray &bytes,
                           const ReplaceOptions &options = {});

// replaceFile() for a path as the window holds it; an empty string on success, otherwise the
// message to show, with the reason.
QString replaceFileContents(const QString &path, const QByteArray &bytes,
                            const ReplaceOptions &options = {});

// The window's message for a failed save of `path`: what failed and why.
QString replaceFailureMessage(const QString &path, const ReplaceOutcome &outcome);

// Whether the file at `path` exists and may not be written by this user: no write permission bit
// at all (root too is asked), or none this user has.
bool isReadOnlyFile(const QByteArray &native);

// The name of the temporary file for a save of `fileName` (".XXXXXX" to be filled in): the name
// cut so that the whole stays within 255 bytes, never inside a character.
QString temporaryNameFor(const QString &fileName);

} // namespace vorlane
