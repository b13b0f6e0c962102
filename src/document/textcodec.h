#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace vorlane {

// Decoded text and how many input bytes could not be decoded (each became one U+FFFD).
struct DecodedText
{
    QString text;
    qsizetype invalidBytes = 0;
};

// UTF-8 to UTF-16. A leading byte-order mark is skipped. Every byte that does not belong to a
// well-formed sequence becomes one U+FFFD, so nothing is dropped and the damage shows where it
// is; a three-byte sequence ED B0 80 to ED BF BF (a low surrogate on its own, as the writer
// produces it) gives that unit back, so lone low surrogates survive a save and a load.
DecodedText decodeUtf8(QByteArrayView bytes);

// Code page 932 (Windows Shift_JIS, with the NEC and IBM extensions) to UTF-16; bytes it cannot
// map become U+FFFD. Control bytes read as themselves.
DecodedText decodeCp932(QByteArrayView bytes);

// Any ICU converter (by its ICU name) to UTF-16; bytes it cannot map become U+FFFD and are
// counted. An unknown converter gives an empty text with every byte counted as invalid. With
// `offsets`, the index of the byte each unit came from.
DecodedText decodeWithConverter(QByteArrayView bytes, const char *icuName,
                                std::vector<int32_t> *offsets = nullptr);

// The bytes taken unchanged as UTF-16LE units; an odd last byte becomes U+FFFD.
DecodedText decodeRawUtf16(QByteArrayView bytes);

// Line ends as a text-mode read leaves them, widened to CR LF: CR LF and lone LF become CR LF,
// a lone CR stays as it is.
QString widenLineFeeds(const QString &text);

// UTF-16 to UTF-8 unit by unit: a surrogate pair as one four-byte sequence, a high surrogate
// that no low surrogate follows as EF BF BD, every other unit (a lone low surrogate included) as
// the one-, two- or three-byte form of its own value. EF BB BF first when `withBom`.
QByteArray encodeUtf8Units(QStringView text, bool withBom);

} // namespace vorlane
