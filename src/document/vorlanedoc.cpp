/*
 * Keeps the state of the note's file between loads and saves: where it lives, how it broke its
 * lines, its byte-order mark and encoding, and the stamp taken when it was last read or written.
 * OnOpenDocument and Reread hand the edit surface to the DocumentIo callbacks and, on Loaded, copy
 * what the LoadNotes report through takeFileNotes. Before a save over the note's own file,
 * confirmOverwrite asks the user and leaves the answers in overwriteReadOnly and saveEncoding,
 * which OnSaveDocument then packs into a SaveForm. reset returns the per-file fields to those of
 * an untitled note, taking its mark from the newNoteBom that readSettings filled.
 */
#include "vorlanedoc.h"

#include "core/dialoghost.h"
#include "core/editsurface.h"
#include "core/settingsstore.h"
#include "core/viewsettings.h"
#include "core/vorlaneview.h"
#include "document/documentsave.h"
#include "document/filereplace.h"
#include "document/fileshape.h"
#include "documentio.h"

#include <QFile>
#include <QFileInfo>

namespace vorlane {

QString CVorlaneDoc::title() const
{
    // Only the last path component is shown, so two files of the same name in different folders
    // get the same title.
    return path.isEmpty() ? DocumentStrings::untitled() : QFileInfo(path).fileName();
}

QString CVorlaneDoc::caption() const
{
    return windowCaption(title());
}

void CVorlaneDoc::readSettings(const SettingsStore &store)
{
    // The store is kept by address, so it must outlive this document or be replaced by a later
    // readSettings call; savesWithLf reads it at each save.
    settings = &store;
    noConfirm = readIntSetting(store, "noConfirm") != 0;
    newNoteBom = bomSetting(store);
    // The note in hand takes the setting at once, replacing any mark an opened file reported.
    bom = newNoteBom;
}

namespace {

// What a load or re-read tells the document about the file it came from. A file without a line
// break tells nothing about them.
void takeFileNotes(CVorlaneDoc &doc, const LoadNotes &notes, const EditSurface &surface)
{
    doc.reader = notes.reader;
    doc.bom = notes.shape.bom;
    doc.lfBreaks = notes.shape.lfBreaks;
    // When the notes report no LF breaks and the loaded text holds no line break at all, lfBreaks
    // is unset, so savesWithLf falls back to the new-file setting.
    if (!notes.shape.lfBreaks && !holdsLineBreak(surface.text()))
        doc.lfBreaks.reset();
    doc.unansweredEncoding = notes.legacyEncoding;
    // Each load drops an encoding the save-as dialog chose before; a legacy file is asked about
    // through unansweredEncoding instead.
    doc.saveEncoding = TextEncoding::Utf8;
    // Stamped after the read, so changedOnDisk compares against the file just loaded.
    doc.stamp = FileStamp::of(doc.path);
    doc.modified = false;
}

} // namespace

LoadResult::Status CVorlaneDoc::OnOpenDocument(const QString &file, CVorlaneView &view,
                                               const DocumentIo &io, QString *error)
{
    // With no open callback the error carries just the file name and no document field changes.
    if (!io.open) {
        if (error)
            *error = file;
        return LoadResult::Status::Failed;
    }
    LoadNotes notes;
    const LoadResult::Status status = io.open(file, view.surface(), error, &notes);
    if (status == LoadResult::Status::Loaded) {
        // path is set before takeFileNotes because that helper stamps doc.path.
        path = file;
        guessedUtf16 = notes.guessedUtf16;
        suggestedEncoding = notes.suggested;
        takeFileNotes(*this, notes, view.surface());
        view.RecheckWholeText();
    }
    return status;
}

LoadResult::Status CVorlaneDoc::Reread(TextEncoding encoding, CVorlaneView &view,
                                       const DocumentIo &io, QString *error)
{
    // An untitled note has no file to read again; the error then carries the empty path.
    if (path.isEmpty() || !io.reread) {
        if (error)
            *error = path;
        return LoadResult::Status::Failed;
    }
    LoadNotes notes;
    const LoadResult::Status status = io.reread(path, encoding, view.surface(), error, &notes);
    if (status == LoadResult::Status::Loaded) {
        guessedUtf16 = false; // the user named the encoding
        suggestedEncoding.reset();
        takeFileNotes(*this, notes, view.surface());
        view.RecheckWholeText();
    }
    return status;
}

bool CVorlaneDoc::confirmReread(TextEncoding encoding, DialogHost &dialogs) const
{
    // An unmodified note re-reads without asking, as nothing would be lost.
    if (!modified)
        return true;
    return dialogs.ask(QStringLiteral("%1 への変更は失われます。%2 で読み込み直しますか?")
                           .arg(title(), encodingLabel(encoding)));
}

QString CVorlaneDoc::OnSaveDocument(const QString &file, const QString &text, const DocumentIo &io,
                                    const std::function<QString(qsizetype)> &position)
{
    // The mark is written only for UTF-8; with any other saveEncoding bom stays set but has no
    // effect on this save.
    const SaveForm form{saveEncoding, bom && saveEncoding == TextEncoding::Utf8, savesWithLf(),
                        overwriteReadOnly};
    // Cleared before the write, whether it succeeds or not, so the consent confirmOverwrite gave
    // covers this one save only.
    overwriteReadOnly = false;
    // Without a save callback the file name serves as the failure text and the document stays as
    // it was.
    const QString failure = io.save ? io.save(file, text, form, position) : file;
    if (!failure.isEmpty())
        return failure;
    path = file;
    modified = false;
    guessedUtf16 = false; // the file now holds what was chosen
    // saveEncoding itself is kept, so later saves of this note go on writing the encoding just
    // chosen.
    unansweredEncoding.reset();
    stamp = FileStamp::of(path);
    return {};
}

bool CVorlaneDoc::changedOnDisk() const
{
    // An untitled note never reports a change; any difference between a fresh stamp and the kept
    // one counts.
    return !path.isEmpty() && FileStamp::of(path) != stamp;
}

bool CVorlaneDoc::confirmOverwrite(const QString &file, DialogHost &dialogs)
{
    // Reset first, so a read-only answer from an earlier, abandoned save does not carry over.
    overwriteReadOnly = false;
    if (isReadOnlyFile(QFile::encodeName(file))) {
        if (!dialogs.ask(overwriteReadOnlyQuestion(file)))
            return false;
        overwriteReadOnly = true;
    }
    // The remaining questions concern the note's own file only; saving under another name skips
    // them.
    if (file != path)
        return true;
    if (changedOnDisk() && !dialogs.ask(overwriteChangedQuestion()))
        return false;
    if (guessedUtf16 && !dialogs.ask(overwriteGuessedUtf16Question()))
        return false;
    if (unansweredEncoding) {
        // Kept until a save succeeds: after a refusal the user may answer otherwise.
        switch (dialogs.askYesNoCancel(overwriteLegacyQuestion(*unansweredEncoding))) {
        // Yes writes UTF-8, No keeps the file's legacy encoding; either answer lands in
        // saveEncoding, read by the next OnSaveDocument.
        case DialogHost::Choice::Yes:
            saveEncoding = TextEncoding::Utf8;
            break;
        case DialogHost::Choice::No:
            saveEncoding = *unansweredEncoding;
            break;
        case DialogHost::Choice::Cancel:
            return false;
        }
    }
    return true;
}

void CVorlaneDoc::applySaveAsFilter(SettingsStore &store, int index)
{
    // The vorlane:: qualifier is needed because this member hides the free function of the same
    // name.
    bom = vorlane::applySaveAsFilter(store, bom, index);
    // Indexes 1 and 3 are the second and fourth filters counted from zero; only they change the
    // stored setting, so only then do new notes follow.
    if (index == 1 || index == 3)
        newNoteBom = bom; // the setting changed with it
    // Every accepted filter sets saveEncoding anew from its index.
    saveEncoding = encodingOfFilter(index);
    unansweredEncoding.reset(); // the dialog chose the encoding
}

bool CVorlaneDoc::SaveModified(DialogHost &dialogs, const std::function<bool()> &save) const
{
    // saveModifiedQuestion decides from modified and noConfirm whether to ask at all; GoOn skips
    // the dialog.
    if (saveModifiedQuestion(modified, noConfirm) == SaveQuestion::GoOn)
        return true;
    switch (dialogs.askYesNoCancel(saveQuestionText(title()))) {
    case DialogHost::Choice::Yes:
        // The caller's save decides: a false from it stops the caller just as Cancel does.
        return save();
    case DialogHost::Choice::No:
        return true;
    case DialogHost::Choice::Cancel:
        break;
    }
    return false;
}

bool CVorlaneDoc::savesWithLf() const
{
    // The file's own breaks win: a file read with CR LF keeps CR LF even when the new-file setting
    // says LF.
    if (lfBreaks)
        return *lfBreaks;
    // Without settings, because readSettings was never called, LF is the default.
    return settings ? newFileLfBreaks(*settings) : true;
}

void CVorlaneDoc::reset()
{
    // noConfirm, newNoteBom and settings are kept, so the fresh note follows the settings last
    // read.
    path.clear();
    modified = false;
    guessedUtf16 = false;
    bom = newNoteBom;
    lfBreaks.reset();
    unansweredEncoding.reset();
    stamp = {};
    saveEncoding = TextEncoding::Utf8;
    reader.clear();
    suggestedEncoding.reset();
}

} // namespace vorlane
