#pragma once

#include "core/editsurface.h"
#include "document/encodingdetect.h"
#include "document/fileshape.h"
#include "document/namedencodings.h"

#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace vorlane {

// The outcome of opening a path as the note.
struct LoadResult
{
    enum class Status {
        Loaded, // `text` holds the note
        Folder, // the path is a folder: the caller offers its listing instead
        Failed, // `error` says why; nothing was loaded
    };
    Status status = Status::Failed;
    QString text;
    QString error;
    LoadMethod method = LoadMethod::RawUtf16;
    // Bytes that could not be decoded and stand as U+FFFD in the text.
    qsizetype invalidBytes = 0;
    // Loaded as raw UTF-16 only because the detector could not tell (no FF FE, no NUL byte): the
    // text may well be something else, and saving it as UTF-8 would make that final.
    bool guessedUtf16 = false;
    // The reader the user named for a re-read (then `method` means nothing).
    std::optional<TextEncoding> namedEncoding;
    // An encoding the bytes look much more like than the reader's result, to offer a re-read in.
    std::optional<TextEncoding> suggestedEncoding;
    // The file's line breaks and byte-order mark, for writing it back as it was.
    FileShape shape;

    bool ok() const { return status == Status::Loaded; }
    // Shift_JIS or EUC-JP when the text was read in one of them (detected or named): a save can
    // write it back in that encoding instead of UTF-8.
    std::optional<TextEncoding> legacyEncoding() const;
};

// The most bytes any input may have: a decoded text has at least one unit for every three bytes
// (and a byte-order mark), so a longer input can never fit the note.
constexpr qint64 kLargestInputBytes = qint64(kCapacity) * 3 + 3;

// Reads `device` to its end into `out`, but never more than kLargestInputBytes + 1 bytes: an
// endless or huge input (a device, a pipe, a sparse file) is refused as soon as it passes the
// limit instead of being read whole.
enum class ReadOutcome { Read, TooLarge, Failed };
ReadOutcome readAtMost(QIODevice &device, QByteArray &out);

// The status pane's notice after a file was read as raw UTF-16 only because its encoding could
// not be told, and the question before the first save over such a file.
QString guessedUtf16Notice();
QString overwriteGuessedUtf16Question();

// The message for a file whose text would not fit in the note.
QString fileTooLargeMessage();

// Loads a text file the way the window opens one: the first bytes choose between UTF-8, code
// page 932 and raw UTF-16LE (an empty file is an empty UTF-8 text); the UTF-8 and code page 932
// readers turn lone LF into CR LF. A text longer than the note's capacity is refused.
LoadResult loadTextFile(const QString &path);

// Decodes file contents with a given reader (the part of loadTextFile after the choice). The raw
// reader drops a leading FF FE: it names the encoding and is not part of the text.
LoadResult decodeTextFile(const QByteArray &bytes, LoadMethod method);

// Reads the file at `path` again in the encoding the user named instead of the detected one: no
// detection, the encoding's byte-order mark dropped, CR LF and lone LF both widened to CR LF as
// the text readers do, the same size limits as a load.
LoadResult rereadTextFile(const QString &path, TextEncoding encoding);

// Which reader produced a loaded text, for the user: "UTF-8", "Shift_JIS (CP932)", ...
QString readerLabel(const LoadResult &loaded);

// The status pane's offer after a load whose bytes look like `encoding`.
QString rereadHintText(TextEncoding encoding);

// Writes the text as UTF-8 through replaceFileContents: a failed save (a full disk included)
// leaves the old file as it was. Returns an empty string on success, otherwise the message to
// show.
QString writeUtf8Text(const QString &path, QStringView text, bool withBom);

// Writes the text in `form` (UTF-8, Shift_JIS or EUC-JP; the byte-order mark only for UTF-8; CR LF
// as LF when asked) as writeUtf8Text does. Every character is checked before anything is written:
// when the encoding cannot hold some, the file is not touched and the message lists the first of
// them by line and column (`position` gives the status bar's text for a UTF-16 offset) and their
// count.
QString writeTextFile(const QString &path, QStringView text, const SaveForm &form,
                      const std::function<QString(qsizetype)> &position);
// The bytes writeTextFile() writes: an empty string, or the refusal message when the encoding
// cannot hold some characters (then `bytes` is not set).
QString encodeForSave(QStringView text, const SaveForm &form,
                      const std::function<QString(qsizetype)> &position, QByteArray &bytes);
// writeTextFile with the note's CR LF as they stand.
QString writeEncodedText(const QString &path, QStringView text, TextEncoding encoding, bool withBom,
                         const std::function<QString(qsizetype)> &position);

// The refusal message for characters the encoding cannot hold.
QString unrepresentableMessage(QStringView text, const EncodedText &encoded, TextEncoding encoding,
                               const std::function<QString(qsizetype)> &position);

} // namespace vorlane
