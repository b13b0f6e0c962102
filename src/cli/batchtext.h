#pragma once

#include "document/fileshape.h"
#include "document/namedencodings.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vorlane {

// A file read for a run over many files: taken only when it is text that can be written back byte
// for byte, so that a file the run does not change could be rewritten without a difference.
struct BatchText
{
    QString text;                               // the note (line breaks as CR LF)
    TextEncoding encoding = TextEncoding::Utf8; // UTF-8, Shift_JIS or UTF-16LE
    FileShape shape;
    QString refusal; // why the file is left alone; empty when it was taken
};

// Reads a file's bytes as the window would (the first bytes choose UTF-8, Shift_JIS or UTF-16LE)
// and refuses what is not text: an encoding that cannot be told, NUL or other control bytes
// (outside a UTF-16 file: any NUL byte makes one), invalid sequences, or bytes that the same
// encoding and shape would not write back as they were (mixed line breaks, codes with two forms).
BatchText readBatchText(const QByteArray &bytes);

// The result written in `encoding` and `shape`; nothing, with `refusal` set, when the encoding
// cannot hold one of its characters.
std::optional<QByteArray> encodeBatchText(const QString &text, TextEncoding encoding,
                                          const FileShape &shape, QString &refusal);

} // namespace vorlane
