#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vorlane {

class EditSurface;

// How the note meets files. The window starts with the plain readers below; the document layer
// (encoding detection, file information, folder listing) replaces these functions.
struct DocumentIo
{
    // Loads the file at `path` as the whole text (no undo step); false with a message on failure.
    std::function<bool(const QString &path, EditSurface &surface, QString *error)> open;
    // Writes `text` to `path`; false on failure.
    std::function<bool(const QString &path, const QString &text, bool withBom)> save;
    // The listing of a folder named on the command line, or nothing when the user cancelled.
    std::function<std::optional<QString>(const QString &folder)> folderListing;
    // The file information lines for copied or dropped files.
    std::function<QString(const QStringList &files)> fileInfoText;

    static DocumentIo plain();
};

// UTF-8 with or without a byte-order mark, every LF (and CR LF) read as CR LF.
bool openPlainUtf8(const QString &path, EditSurface &surface, QString *error);
// UTF-8 through a save file, so a failed write leaves the old file whole.
bool savePlainUtf8(const QString &path, const QString &text, bool withBom);

} // namespace vorlane
