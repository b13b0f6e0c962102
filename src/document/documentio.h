#pragma once

#include "document/textfile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vorlane {

class EditSurface;

// What a load learnt about the file besides its text.
struct LoadNotes
{
    // The text was taken as raw UTF-16 only because the encoding could not be told.
    bool guessedUtf16 = false;
    // Which reader made the text ("UTF-8", "Shift_JIS (CP932)", ...).
    QString reader;
    // An encoding the bytes look much more like, to offer a re-read in.
    std::optional<TextEncoding> suggested;
    // The file's line breaks and byte-order mark.
    FileShape shape;
    // Shift_JIS or EUC-JP when the text was read in one of them.
    std::optional<TextEncoding> legacyEncoding;
};

// Gives a UTF-16 offset's place in the text as the status bar writes it (" 3 行，5 列").
using PositionText = std::function<QString(qsizetype)>;

// How the note meets files. The frame fills the parts that need dialogs (the folder listing and
// the file information lines); tests replace any of them.
struct DocumentIo
{
    // Loads the file at `path` as the whole text (no undo step). Folder: nothing loaded, the
    // caller lists the folder instead. Failed: nothing changed, `error` says why.
    std::function<LoadResult::Status(const QString &path, EditSurface &surface, QString *error,
                                     LoadNotes *notes)>
        open;
    // Loads the file at `path` again in the named encoding, as `open` loads it.
    std::function<LoadResult::Status(const QString &path, TextEncoding encoding,
                                     EditSurface &surface, QString *error, LoadNotes *notes)>
        reread;
    // Writes `text` to `path` in `form` (the byte-order mark only for UTF-8); an empty string on
    // success, otherwise the message to show (`position` places refused characters).
    std::function<QString(const QString &path, const QString &text, const SaveForm &form,
                          const PositionText &position)>
        save;
    // The listing of a folder, or nothing when the user cancelled.
    std::function<std::optional<QString>(const QString &folder)> folderListing;
    // The file information lines for copied or dropped files.
    std::function<QString(const QStringList &files)> fileInfoText;

    // Reading with encoding detection (or a named encoding) and writing through a save file; no
    // dialogs.
    static DocumentIo files();
};

// Opens a file with encoding detection and loads its text into the surface.
LoadResult::Status openTextFile(const QString &path, EditSurface &surface, QString *error,
                                LoadNotes *notes = nullptr);

// Reads a file again in a named encoding and loads its text into the surface.
LoadResult::Status rereadTextFile(const QString &path, TextEncoding encoding, EditSurface &surface,
                                  QString *error, LoadNotes *notes = nullptr);

} // namespace vorlane
