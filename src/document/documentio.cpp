/*
 * Connects file reading and writing to the edit surface. files() builds a DocumentIo whose open,
 * reread and save go to the file functions, leaving folderListing and fileInfoText empty for the
 * frame to fill. Open and reread both pass their LoadResult through intoSurface, which loads the
 * text into the surface, turns a load the surface refuses into a failure, and reports the error or
 * the notes.
 */
#include "documentio.h"

#include "core/editsurface.h"

namespace vorlane {

namespace {

LoadResult::Status intoSurface(LoadResult loaded, EditSurface &surface, QString *error,
                               LoadNotes *notes)
{
    // When the surface refuses the text, the load becomes a failure with the file-too-large
    // message.
    if (loaded.status == LoadResult::Status::Loaded && !surface.load(loaded.text)) {
        loaded.status = LoadResult::Status::Failed;
        loaded.error = fileTooLargeMessage();
    }
    // The error is written only for a failure and only when a destination is given.
    if (loaded.status == LoadResult::Status::Failed && error)
        *error = loaded.error;
    // Notes are filled only when loaded.ok() holds.
    if (notes && loaded.ok()) {
        notes->guessedUtf16 = loaded.guessedUtf16;
        notes->reader = readerLabel(loaded);
        notes->suggested = loaded.suggestedEncoding;
        notes->shape = loaded.shape;
        notes->legacyEncoding = loaded.legacyEncoding();
    }
    return loaded.status;
}

} // namespace

DocumentIo DocumentIo::files()
{
    DocumentIo io;
    io.open = openTextFile;
    // A lambda picks one of the two rereadTextFile overloads, which a plain assignment could not.
    io.reread = [](const QString &path, TextEncoding encoding, EditSurface &surface, QString *error,
                   LoadNotes *notes) {
        return rereadTextFile(path, encoding, surface, error, notes);
    };
    io.save = [](const QString &path, const QString &text, const SaveForm &form,
                 const PositionText &position) {
        return writeTextFile(path, text, form, position);
    };
    return io;
}

LoadResult::Status openTextFile(const QString &path, EditSurface &surface, QString *error,
                                LoadNotes *notes)
{
    return intoSurface(loadTextFile(path), surface, error, notes);
}

LoadResult::Status rereadTextFile(const QString &path, TextEncoding encoding, EditSurface &surface,
                                  QString *error, LoadNotes *notes)
{
    // This calls the two-argument overload, which reads the file, not this function.
    return intoSurface(rereadTextFile(path, encoding), surface, error, notes);
}

} // namespace vorlane
