#pragma once

#include "document/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace vorlane {

// The encodings a user can name for reading a file again, in the order the menu lists them.
// Saving knows the first three.
enum class TextEncoding { Utf8, ShiftJis, EucJp, Iso2022Jp, Utf16Le, Utf16Be };

QList<TextEncoding> rereadEncodings();

// The name shown in menus and messages ("Shift_JIS (CP932)").
QString encodingLabel(TextEncoding encoding);

// Reads a name as users and scripts write it: "UTF-8", "utf8", "Shift_JIS", "SJIS", "CP932",
// "EUC-JP", "ISO-2022-JP", "JIS", "UTF-16LE", "UTF-16BE" (case and '-'/'_' do not matter).
std::optional<TextEncoding> parseEncodingName(const QString &name);

// Decodes `bytes` in `encoding`. A byte-order mark of that encoding is dropped; bytes that do not
// belong to the encoding become U+FFFD and are counted. The UTF-16 forms keep every unit as it
// stands, lone surrogates included, so that what a save can write a re-read gives back.
DecodedText decodeAs(QByteArrayView bytes, TextEncoding encoding);

// The outcome of encoding a text for a save: the bytes, or the characters that the encoding
// cannot hold.
struct EncodedText
{
    QByteArray bytes;              // complete only when `unrepresentable` is 0
    qsizetype unrepresentable = 0; // characters (a surrogate pair counts once) left out
    QList<qsizetype> firstMissing; // UTF-16 offsets of the first ten of them
    bool ok() const { return unrepresentable == 0; }
};

// How many unrepresentable characters an EncodedText lists by position.
constexpr qsizetype kListedMissing = 10;

// Encodes `text` unit for unit in UTF-8, Shift_JIS (code page 932, cp932Encode) or EUC-JP
// (eucJpEncode). Nothing is replaced or approximated: a character without a code of its own in the
// encoding (an emoji, a lone surrogate, a character only a best-fit mapping would reach) is
// reported instead. Line breaks are
// written as they stand. UTF-8 never fails (a lone high surrogate becomes EF BF BD, as every UTF-8
// save writes it).
EncodedText encodeAs(QStringView text, TextEncoding encoding, bool withBom = false);

} // namespace vorlane
