#pragma once

#include "document/encodingdetect.h"
#include "document/namedencodings.h"

#include <QByteArrayView>
#include <optional>

namespace vorlane {

// After a load: an encoding worth offering a re-read in, when what the reader made of `bytes`
// looks like mojibake and the bytes read cleanly as that encoding instead. Shift_JIS results and
// raw UTF-16 guesses are checked against EUC-JP (mostly half-width katakana, unknown or rare
// characters where EUC-JP gives kana and kanji); an ASCII-only file read as UTF-8 is checked for
// ISO-2022-JP's escape sequences. Looks at the first 64 KiB only; never changes the load.
std::optional<TextEncoding> rereadSuggestion(QByteArrayView bytes, LoadMethod method,
                                             bool guessedUtf16);

} // namespace vorlane
