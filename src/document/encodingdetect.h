#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace vorlane {

// What the first bytes of a file look like.
enum class DetectedEncoding {
    Unknown = 0,  // neither UTF-8 nor Shift_JIS, or control bytes: load as raw UTF-16LE
    Ascii = 1,    // only bytes below 0x7F
    Utf8 = 2,     // UTF-8 scores at least as well as Shift_JIS
    ShiftJis = 3, // the system code page (code page 932)
};

// Scores the sample as UTF-8 and as Shift_JIS and returns the better guess. With `cutShort` (the
// sample stops inside the file) a UTF-8 sequence split by the sample's end is left out of both
// scores instead of counting against UTF-8.
DetectedEncoding DetectEncoding(QByteArrayView sample, bool cutShort = false);

// The reader a file is loaded with, chosen from its first bytes.
enum class LoadMethod {
    Utf8,     // UTF-8 (with or without a byte-order mark)
    Ansi,     // code page 932
    RawUtf16, // the bytes taken unchanged as UTF-16LE
};

// The size of the sample the reader is chosen from.
constexpr qsizetype kSampleSize = 1000;

// Chooses the reader from the first kSampleSize bytes of `bytes` (the file, or at least its
// start): a UTF-8 byte-order mark wins; FF FE or any NUL byte means UTF-16; otherwise a full
// sample is cut after its last line end in its second half and scored.
LoadMethod chooseLoadMethod(QByteArrayView bytes);

// Whether the raw UTF-16 reader was chosen only because the detector could not tell (neither
// FF FE nor a NUL byte in the sample).
bool rawWithoutEvidence(QByteArrayView bytes);

} // namespace vorlane
