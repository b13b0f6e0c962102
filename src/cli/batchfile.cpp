/*
 * Runs one batch job over one file. It reads the file as a regular file within a size limit,
 * decodes it to note text, lets the recipe change the text, then encodes it and writes it in place
 * or under an output name. Refusals become kCliSkipped results with a "left as it was" message,
 * while read and save failures become kCliUsage. Every write goes through replaceFile; when the
 * result goes to an output folder, the output name is checked first.
 */
#include "batchfile.h"

#include "batchtext.h"
#include "document/filereplace.h"
#include "document/regularfile.h"
#include "document/textfile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vorlane {

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

BatchFileResult skipped(const QString &why)
{
    return {kCliSkipped, {QStringLiteral("skipped: %1; left as it was").arg(why)}};
}

BatchFileResult failed(const QString &why)
{
    return {kCliUsage, {why}};
}

// Whether the output folder's name for the result may be written: missing, or a regular file
// (never through a symbolic link, which could lead out of the folder).
std::optional<BatchFileResult> checkOutputName(const QByteArray &target)
{
    struct stat st
    {
    };
    // lstat inspects the name itself rather than a link's target; if lstat fails, as for a name
    // that does not exist, writing goes ahead.
    if (::lstat(target.constData(), &st) != 0)
        return std::nullopt;
    if (S_ISLNK(st.st_mode))
        return skipped(QStringLiteral("'%1' is a symbolic link; not written through it")
                           .arg(shownFileName(target)));
    if (!S_ISREG(st.st_mode))
        return skipped(QStringLiteral("'%1' is not a regular file").arg(shownFileName(target)));
    return std::nullopt;
}

BatchFileResult write(const BatchJob &job, const CliOptions &o, const QByteArray &bytes)
{
    if (!o.inPlace) {
        if (auto refused = checkOutputName(job.target))
            return *refused;
    }
    const ReplaceOutcome outcome = replaceFile(job.target, bytes, ReplaceOptions{o.writeReadOnly});
    // A read-only target is reported as skipped rather than as a failure.
    if (outcome.readOnly)
        return skipped(QStringLiteral("'%1' is read-only (--write-read-only replaces it)")
                           .arg(shownFileName(job.target)));
    if (!outcome.ok()) {
        QString m = QStringLiteral("cannot save '%1': %2")
                        .arg(shownFileName(job.target), reason(outcome.error));
        // The save failed but the new text was kept under another name, so the message points the
        // user to it.
        if (!outcome.keptCopy.isEmpty())
            m += QStringLiteral("; the new text is in '%1'").arg(outcome.keptCopy);
        return failed(m);
    }
    return {};
}

} // namespace

BatchFileResult runBatchFile(const BatchJob &job, const CliOptions &o, const NoteRecipe &recipe)
{
    const RegularRead read = readRegularFile(job.source, kLargestInputBytes);
    switch (read.status) {
    case RegularRead::Status::Read:
        break;
    case RegularRead::Status::Folder:
        return skipped(QStringLiteral("a folder"));
    case RegularRead::Status::NotRegular:
        return skipped(QStringLiteral("not a regular file (a FIFO, a device or a socket)"));
    case RegularRead::Status::TooLarge:
        return skipped(QStringLiteral("too large for the note"));
    case RegularRead::Status::Failed:
        return failed(QStringLiteral("cannot read: %1").arg(reason(read.error)));
    }
    BatchText note = readBatchText(read.bytes);
    if (!note.refusal.isEmpty())
        return skipped(note.refusal);
    const QString before = note.text;
    BatchFileResult result;
    bool newFileLf = true;
    // newFileLf starts true and the recipe may change it; it is used only when the text before had
    // no line break to copy.
    result.status = recipe(note.text, result.messages, newFileLf);
    if (result.status != kCliOk)
        return result; // refused or failed: nothing is written
    // With the text unchanged and no encoding requested, an in-place job writes nothing, and an
    // output-folder job gets the original bytes unchanged.
    if (note.text == before && !o.saveEncoding) {
        // Nothing changed: the file stays untouched; a copy in the output folder is the file.
        if (!o.inPlace) {
            BatchFileResult copied = write(job, o, read.bytes);
            copied.messages = result.messages + copied.messages;
            return copied;
        }
        return result;
    }
    FileShape shape = note.shape;
    if (!holdsLineBreak(before)) // nothing to follow: the line ends of a new file
        shape.lfBreaks = newFileLf;
    TextEncoding encoding = note.encoding;
    if (o.saveEncoding) {
        encoding = *o.saveEncoding;
        // A BOM is written only for UTF-8, and then if the file had one or o.bom is set.
        shape.bom = encoding == TextEncoding::Utf8 && (o.bom || shape.bom);
    }
    QString why;
    const std::optional<QByteArray> bytes = encodeBatchText(note.text, encoding, shape, why);
    if (!bytes)
        return skipped(why);
    // Identical bytes need no in-place write, but an output-folder job is still written.
    if (*bytes == read.bytes && o.inPlace)
        return result;
    BatchFileResult written = write(job, o, *bytes);
    // The recipe's messages come before the messages from writing.
    written.messages = result.messages + written.messages;
    return written;
}

} // namespace vorlane
