/*
 * Holds the per-file state of a note (its path, modified flag, encodings and byte-order-mark
 * choice) while the text stays in the view's edit surface. Opening, rereading and saving run
 * through the function members of a DocumentIo, and the fields change only after a Loaded status
 * or an empty failure text. The confirm methods and SaveModified only ask through a DialogHost and
 * change nothing, so a caller can ask first and act afterwards.
 */
#include "vorlanedoc.h"

#include "core/dialoghost.h"
#include "core/settingsstore.h"
#include "core/viewsettings.h"
#include "core/vorlaneview.h"
#include "document/documentsave.h"
#include "documentio.h"

#include <QFileInfo>

namespace vorlane {

QString CVorlaneDoc::title() const
{
    // An empty path gives the untitled label; otherwise only the last part shows, so
    // "/notes/a.txt" becomes "a.txt".
    return path.isEmpty() ? DocumentStrings::untitled() : QFileInfo(path).fileName();
}

QString CVorlaneDoc::caption() const
{
    return windowCaption(title());
}

void CVorlaneDoc::readSettings(const SettingsStore &store)
{
    // Any nonzero stored value turns the questions off.
    noConfirm = readIntSetting(store, "noConfirm") != 0;
    bom = bomSetting(store);
}

LoadResult::Status CVorlaneDoc::OnOpenDocument(const QString &file, CVorlaneView &view,
                                               const DocumentIo &io, QString *error)
{
    // Without an open function the file name becomes the error text and the document stays as it
    // was.
    if (!io.open) {
        if (error)
            *error = file;
        return LoadResult::Status::Failed;
    }
    LoadNotes notes;
    const LoadResult::Status status = io.open(file, view.surface(), error, &notes);
    if (status == LoadResult::Status::Loaded) {
        path = file;
        guessedUtf16 = notes.guessedUtf16;
        reader = notes.reader;
        suggestedEncoding = notes.suggested;
        // Saving goes back to UTF-8 after every open, whatever reader was used; suggestedEncoding
        // only keeps the suggestion.
        saveEncoding = TextEncoding::Utf8;
        modified = false;
        view.RecheckWholeText();
    }
    return status;
}

LoadResult::Status CVorlaneDoc::Reread(TextEncoding encoding, CVorlaneView &view,
                                       const DocumentIo &io, QString *error)
{
    // An untitled note has no file to read again, and then the error text is the empty path.
    if (path.isEmpty() || !io.reread) {
        if (error)
            *error = path;
        return LoadResult::Status::Failed;
    }
    LoadNotes notes;
    const LoadResult::Status status = io.reread(path, encoding, view.surface(), error, &notes);
    if (status == LoadResult::Status::Loaded) {
        guessedUtf16 = false; // the user named the encoding
        reader = notes.reader;
        suggestedEncoding.reset();
        modified = false;
        view.RecheckWholeText();
    }
    return status;
}

bool CVorlaneDoc::confirmReread(TextEncoding encoding, DialogHost &dialogs) const
{
    if (!modified)
        return true;
    return dialogs.ask(QStringLiteral("%1 への変更は失われます。%2 で読み込み直しますか?")
                           .arg(title(), encodingLabel(encoding)));
}

QString CVorlaneDoc::OnSaveDocument(const QString &file, const QString &text, const DocumentIo &io,
                                    const std::function<QString(qsizetype)> &position)
{
    // io.save returns an empty text on success; a missing save function counts as failing with the
    // file name.
    const QString failure = io.save ? io.save(file, text, saveEncoding, bom, position) : file;
    if (!failure.isEmpty())
        return failure;
    path = file;
    modified = false;
    guessedUtf16 = false; // the file now holds what was chosen
    return {};
}

bool CVorlaneDoc::confirmOverwrite(const QString &file, DialogHost &dialogs) const
{
    // Only overwriting the very file whose UTF-16 was guessed asks; saving it under another name
    // goes on.
    if (!guessedUtf16 || file != path)
        return true;
    return dialogs.ask(overwriteGuessedUtf16Question());
}

void CVorlaneDoc::applySaveAsFilter(SettingsStore &store, int index)
{
    // The qualified name reaches the namespace function that this member hides.
    bom = vorlane::applySaveAsFilter(store, index);
    saveEncoding = encodingOfFilter(index);
}

bool CVorlaneDoc::SaveModified(DialogHost &dialogs, const std::function<bool()> &save) const
{
    if (saveModifiedQuestion(modified, noConfirm) == SaveQuestion::GoOn)
        return true;
    switch (dialogs.askYesNoCancel(saveQuestionText(title()))) {
    case DialogHost::Choice::Yes:
        return save();
    case DialogHost::Choice::No:
        return true;
    // Cancel falls through to false, so the caller stops.
    case DialogHost::Choice::Cancel:
        break;
    }
    return false;
}

void CVorlaneDoc::reset()
{
    // bom and noConfirm are left as they are, being read from the settings rather than the file.
    path.clear();
    modified = false;
    guessedUtf16 = false;
    saveEncoding = TextEncoding::Utf8;
    reader.clear();
    suggestedEncoding.reset();
}

} // namespace vorlane
