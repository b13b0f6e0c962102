#pragma once

#include "document/filestamp.h"
#include "document/textfile.h"

#include <QString>
#include <functional>
#include <optional>

namespace vorlane {

class CVorlaneView;
class DialogHost;
class SettingsStore;
struct DocumentIo;
struct LoadNotes;

// The document: the note's file path, its modified flag and the byte-order-mark choice. The text
// itself lives in the edit surface.
class CVorlaneDoc
{
public:
    QString path;           // empty for an untitled note
    bool modified = false;  // set by every change of the text
    bool bom = true;        // write a byte-order mark when saving
    bool noConfirm = false; // drop changes without asking
    // The byte-order-mark choice a note without a file starts with (the `bom` setting); an opened
    // file keeps its own until the save-as dialog chooses.
    bool newNoteBom = true;
    // How the file broke its lines: true for lone LF (saves write the note's CR LF as LF), false
    // for CR LF. Unset for a note without a file and for a file without a line break: a save then
    // writes the line ends of a new file (newFileLfBreaks), as the settings say at that moment.
    std::optional<bool> lfBreaks;
    // The settings readSettings was given; the source of the new-file line ends.
    const SettingsStore *settings = nullptr;
    // The file was read as Shift_JIS or EUC-JP and the user has not yet said whether a save over
    // it writes UTF-8 or that encoding.
    std::optional<TextEncoding> unansweredEncoding;
    // The file as it was last read or written, to notice another program's changes.
    FileStamp stamp;
    // The file at `path` was read as raw UTF-16 only because its encoding could not be told; the
    // first save over it asks first.
    bool guessedUtf16 = false;
    // The encoding saves write in: UTF-8 unless the save-as dialog chose another for this note.
    TextEncoding saveEncoding = TextEncoding::Utf8;
    // The user agreed to write over the read-only file of the save under way.
    bool overwriteReadOnly = false;
    // Which reader made the text of the last load, and an encoding to offer a re-read in.
    QString reader;
    std::optional<TextEncoding> suggestedEncoding;

    QString title() const;   // the file name, or "無題"
    QString caption() const; // "<title> - vorlane"

    // noConfirm, and the byte-order-mark choice the last save-as dialog left in the settings; the
    // store is kept for the line ends of a new file.
    void readSettings(const SettingsStore &store);

    // Opens `path` as the note through `io.open`; on success the document takes the path, is not
    // modified and the highlights are rechecked. Folder and Failed change nothing here.
    LoadResult::Status OnOpenDocument(const QString &path, CVorlaneView &view, const DocumentIo &io,
                                      QString *error);

    // Reads the document's file again in `encoding` through `io.reread` (no undo step); on
    // success the note is not modified and the highlights are rechecked.
    LoadResult::Status Reread(TextEncoding encoding, CVorlaneView &view, const DocumentIo &io,
                              QString *error);
    // Before a re-read throws the changes away: asks when the note is modified; true to go on.
    bool confirmReread(TextEncoding encoding, DialogHost &dialogs) const;

    // Writes `text` to `path` with the byte-order-mark and encoding choice; on success the
    // document takes the path and is no longer modified. Returns an empty string on success, else
    // the message (the document then stays modified). `position` places characters an encoding
    // refuses.
    QString OnSaveDocument(const QString &path, const QString &text, const DocumentIo &io,
                           const std::function<QString(qsizetype)> &position = {});

    // Whether another program changed, replaced or removed the file since it was last read or
    // written.
    bool changedOnDisk() const;

    // Before writing over the document's own file: asks whether to overwrite a file another
    // program changed, one read as UTF-16 only by guess, and in which encoding to write a file
    // read as Shift_JIS or EUC-JP (the answer holds until the file is read again or saved under
    // another name); before writing over any read-only file, whether to. True to go on.
    bool confirmOverwrite(const QString &file, DialogHost &dialogs);

    // The save-as dialog, opened showing `bom`, was accepted with filter `index`: the second and
    // fourth invert the choice, which the settings keep at once; the fifth and sixth save in
    // Shift_JIS or EUC-JP. The line breaks stay as the file had them.
    void applySaveAsFilter(SettingsStore &store, int index);

    // Asks whether to save the changes before they are lost; true to go on. Yes runs `save`
    // (going on only when it succeeded), No drops the changes, Cancel stops.
    bool SaveModified(DialogHost &dialogs, const std::function<bool()> &save) const;

    // A fresh untitled note.
    void reset();

    // Whether a save writes LF: the file's own breaks, else the line ends of a new file.
    bool savesWithLf() const;
};

} // namespace vorlane
