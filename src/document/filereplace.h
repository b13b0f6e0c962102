#pragma once

#include <QByteArray>
#include <QString>

namespace vorlane {

// Puts `bytes` into the file at `path` so that a failure (a full disk included) never leaves a
// half-written file behind. Returns an empty string on success, otherwise the message to show.
//
// - A symbolic link is followed to the file it names; a path that is neither a regular file nor
//   missing (a device, a FIFO, a folder, a link loop) is refused.
// - Normally the text goes to a new file in the same folder (its name cut to fit the file
//   system's 255 bytes) that then takes the old one's place; it keeps the old file's mode, and
//   its owner where the process may set it.
// - A file with more than one name (hard links), or one in a folder that refuses a new file, is
//   written in place instead, so that every name sees the new text. Where the folder allows, the
//   new text is first written and synced to a file beside it, which stays, named in the message,
//   should the in-place write fail; where it does not, the space is reserved first and a failure
//   can still leave the file partly written.
QString replaceFileContents(const QString &path, const QByteArray &bytes);

// The name of the temporary file for a save of `fileName` (".XXXXXX" to be filled in): the name
// cut so that the whole stays within 255 bytes, never inside a character.
QString temporaryNameFor(const QString &fileName);

} // namespace vorlane
