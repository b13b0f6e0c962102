#pragma once

#include "document/namedencodings.h"

#include "core/settingsstore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace vorlane {

// How an opened file laid out its text, kept so that saving writes the file back as it was. The
// note itself always holds CR LF.
struct FileShape
{
    bool lfBreaks = false; // every line break was a lone LF (there was at least one, and no CR)
    bool bom = false;      // the file began with its encoding's byte-order mark
};

// Whether a decoded text, before its line feeds were widened, broke its lines with lone LF only.
bool breaksWithLoneLineFeeds(QStringView decoded);

// Whether `text` holds a line break (a CR or an LF).
bool holdsLineBreak(QStringView text);

// The line ends of a file this program creates, or of a file that had no line break to follow
// (an empty one included): LF, as Linux programs write them, unless the `newFileCrLf` setting
// asks for CR LF.
bool newFileLfBreaks(const SettingsStore &store);

// Whether `bytes` begin with the byte-order mark of `encoding` (UTF-8 and the UTF-16 forms have
// one).
bool startsWithMark(QByteArrayView bytes, TextEncoding encoding);

// What a save writes: the encoding, whether a UTF-8 byte-order mark comes first, and whether the
// note's CR LF go out as LF.
struct SaveForm
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;
    bool lfBreaks = false;
    bool replaceReadOnly = false; // the user agreed to write over a read-only file
};

// The encoded text with every CR LF written as LF. UTF-8, Shift_JIS and EUC-JP never use the
// bytes 0D and 0A inside a character, so the bytes can be narrowed after encoding, and a refusal
// still points into the note's own offsets.
QByteArray narrowLineBreaks(QByteArray encoded);

} // namespace vorlane
