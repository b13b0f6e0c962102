#pragma once

#include "document/textcodec.h"

#include <QByteArrayView>

namespace vorlane {

// The EUC-JP code of a basic-plane unit as the common decoders read EUC-JP: ASCII, JIS X 0201
// katakana after 8E, JIS X 0208 in its own rows, and JIS X 0212 after 8F where it has the
// character. 1 to 3 bytes written to `bytes`, or 0 when EUC-JP has no code for the unit: the
// vendor rows (NEC's row 13, IBM's F9 to FC) are never written, and the Windows forms of the
// wave dash, double vertical line, minus, cent, pound and not sign have no code of their own (the
// JIS forms U+301C, U+2016, U+2212, U+00A2, U+00A3 and U+00AC do).
int eucJpEncode(char16_t c, unsigned char bytes[3]);

// EUC-JP to UTF-16. The six JIS X 0208 codes A1 C1, A1 C2, A1 DD, A1 F1, A1 F2 and A2 CC read as
// the JIS forms above, so that what is read is written back to the same bytes; the vendor rows
// are still read (a save then writes their characters in standard form or refuses them). Bytes
// that belong to no character become U+FFFD and are counted.
DecodedText decodeEucJp(QByteArrayView bytes);

} // namespace vorlane
