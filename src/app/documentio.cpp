/*
 * Reads text files into the edit surface. files() builds a DocumentIo whose open decodes through
 * loadTextFile and whose save writes UTF-8. openTextFile loads the decoded text and turns a
 * refusal by the surface into a failure carrying the too-large message.
 */
#include "documentio.h"

#include "core/editsurface.h"

namespace vorlane {

DocumentIo DocumentIo::files()
{
    DocumentIo io;
    io.open = openTextFile;
    io.save = [](const QString &path, const QString &text, bool withBom) {
        return writeUtf8Text(path, text, withBom);
    };
    return io;
}

LoadResult::Status openTextFile(const QString &path, EditSurface &surface, QString *error,
                                bool *guessedUtf16)
{
    LoadResult loaded = loadTextFile(path);
    if (loaded.status == LoadResult::Status::Loaded && !surface.load(loaded.text)) {
        loaded.status = LoadResult::Status::Failed;
        loaded.error = fileTooLargeMessage();
    }
    if (loaded.status == LoadResult::Status::Failed && error)
        *error = loaded.error;
    // Stays false on any failure.
    if (guessedUtf16)
        *guessedUtf16 = loaded.ok() && loaded.guessedUtf16;
    return loaded.status;
}

} // namespace vorlane
