#pragma once

#include "document/textfile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vorlane {

class EditSurface;

// How the note meets files. The frame fills the parts that need dialogs (the folder listing and
// the file information lines); tests replace any of them.
struct DocumentIo
{
    // Loads the file at `path` as the whole text (no undo step). Folder: nothing loaded, the
    // caller lists the folder instead. Failed: nothing changed, `error` says why. `guessedUtf16`
    // tells that the text was taken as raw UTF-16 only because its encoding could not be told.
    std::function<LoadResult::Status(const QString &path, EditSurface &surface, QString *error,
                                     bool *guessedUtf16)>
        open;
    // Writes `text` to `path`; an empty string on success, otherwise the message to show.
    std::function<QString(const QString &path, const QString &text, bool withBom)> save;
    // The listing of a folder, or nothing when the user cancelled.
    std::function<std::optional<QString>(const QString &folder)> folderListing;
    // The file information lines for copied or dropped files.
    std::function<QString(const QStringList &files)> fileInfoText;

    // Reading with encoding detection and writing UTF-8 through a save file; no dialogs.
    static DocumentIo files();
};

// Opens a file with encoding detection and loads its text into the surface.
LoadResult::Status openTextFile(const QString &path, EditSurface &surface, QString *error,
                                bool *guessedUtf16 = nullptr);

} // namespace vorlane
