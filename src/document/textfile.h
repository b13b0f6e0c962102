#pragma once

#include "document/encodingdetect.h"

#include <QString>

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

    bool ok() const { return status == Status::Loaded; }
};

// The message for a file whose text would not fit in the note.
QString fileTooLargeMessage();

// Loads a text file the way the window opens one: the first bytes choose between UTF-8, code
// page 932 and raw UTF-16LE; the UTF-8 and code page 932 readers turn lone LF into CR LF. A text
// longer than the note's capacity is refused.
LoadResult loadTextFile(const QString &path);

// Decodes file contents with a given reader (the part of loadTextFile after the choice).
LoadResult decodeTextFile(const QByteArray &bytes, LoadMethod method);

// Writes the text as UTF-8 through a temporary file that replaces the old one only when the whole
// text was written, so a failed save leaves the old file as it was. Returns an empty string on
// success, otherwise the message to show.
QString writeUtf8Text(const QString &path, QStringView text, bool withBom);

} // namespace vorlane
