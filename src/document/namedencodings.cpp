/*
 * Maps the encodings a user can name to menu labels, parsed names, decoders and encoders. Decoding
 * dispatches per encoding: the UTF-16 forms drop a mark of their own byte order, and ISO-2022-JP
 * goes to a converter looked up by name. Encoding writes UTF-8 for every encoding except Shift_JIS
 * and EUC-JP. Those two go unit by unit through table encoders that report characters they cannot
 * hold rather than replace them.
 */
#include "namedencodings.h"

#include "core/cp932.h"
#include "document/eucjpcodes.h"

namespace vorlane {

namespace {

// Only ISO-2022-JP has a converter name; the others return null, and decodeAs calls this only
// after handling those itself.
const char *icuName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Iso2022Jp:
        return "ISO-2022-JP";
    case TextEncoding::ShiftJis: // code tables of their own
    case TextEncoding::EucJp:
    case TextEncoding::Utf8:
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        break;
    }
    return nullptr;
}

DecodedText decodeUtf16Be(QByteArrayView bytes)
{
    // An odd trailing byte is left out of the swap. For 5 bytes, 4 are swapped into 2 units, and
    // the fifth shows up as one U+FFFD at the end.
    QByteArray swapped(bytes.size() - bytes.size() % 2, Qt::Uninitialized);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        swapped[i] = bytes[i + 1];
        swapped[i + 1] = bytes[i];
    }
    DecodedText d = decodeRawUtf16(swapped);
    if (bytes.size() % 2) {
        d.text.append(QChar(0xFFFD));
        d.invalidBytes = 1;
    }
    return d;
}

} // namespace

QList<TextEncoding> rereadEncodings()
{
    return {TextEncoding::Utf8,      TextEncoding::ShiftJis, TextEncoding::EucJp,
            TextEncoding::Iso2022Jp, TextEncoding::Utf16Le,  TextEncoding::Utf16Be};
}

QString encodingLabel(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::ShiftJis:
        return QStringLiteral("Shift_JIS (CP932)");
    case TextEncoding::EucJp:
        return QStringLiteral("EUC-JP");
    case TextEncoding::Iso2022Jp:
        return QStringLiteral("ISO-2022-JP");
    case TextEncoding::Utf16Le:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16Be:
        return QStringLiteral("UTF-16BE");
    }
    return {};
}

std::optional<TextEncoding> parseEncodingName(const QString &name)
{
    // Lowercases and strips '-', '_' and blanks before comparing, so "Shift_JIS", "shift-jis" and
    // "SHIFT JIS" all become "shiftjis".
    QString key = name.toLower();
    key.remove(u'-').remove(u'_').remove(u' ');
    if (key == u"utf8")
        return TextEncoding::Utf8;
    if (key == u"shiftjis" || key == u"sjis" || key == u"cp932" || key == u"windows31j")
        return TextEncoding::ShiftJis;
    if (key == u"eucjp")
        return TextEncoding::EucJp;
    if (key == u"iso2022jp" || key == u"jis")
        return TextEncoding::Iso2022Jp;
    // A bare "UTF-16", which gives no byte order, reads as little-endian.
    if (key == u"utf16le" || key == u"utf16")
        return TextEncoding::Utf16Le;
    if (key == u"utf16be")
        return TextEncoding::Utf16Be;
    return std::nullopt;
}

DecodedText decodeAs(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return decodeUtf8(bytes);
    case TextEncoding::Utf16Le:
        // Only a mark in the chosen byte order is dropped; a mark in the opposite order stays and
        // decodes like any other unit.
        return decodeRawUtf16(bytes.startsWith("\xFF\xFE") ? bytes.sliced(2) : bytes);
    case TextEncoding::Utf16Be:
        return decodeUtf16Be(bytes.startsWith("\xFE\xFF") ? bytes.sliced(2) : bytes);
    case TextEncoding::ShiftJis:
        return decodeCp932(bytes);
    case TextEncoding::EucJp:
        return decodeEucJp(bytes);
    case TextEncoding::Iso2022Jp:
        break;
    }
    return decodeWithConverter(bytes, icuName(encoding));
}

EncodedText encodeAs(QStringView text, TextEncoding encoding, bool withBom)
{
    EncodedText out;
    if (encoding != TextEncoding::ShiftJis && encoding != TextEncoding::EucJp) {
        out.bytes = encodeUtf8Units(text, withBom);
        return out;
    }
    const bool sjis = encoding == TextEncoding::ShiftJis;
    // The buffer allows two bytes per unit for Shift_JIS and three for EUC-JP, the most the
    // encoders here are given room for. It is cut back to the bytes actually written.
    out.bytes.resize(text.size() * (sjis ? 2 : 3));
    auto *dst = reinterpret_cast<unsigned char *>(out.bytes.data());
    qsizetype o = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Surrogates never reach the table encoders, which take single units, so every surrogate
        // counts as unrepresentable. A return of zero or less means the unit has no code.
        const int n = QChar::isSurrogate(c) ? 0
                      : sjis                ? cp932Encode(c, dst + o)
                                            : eucJpEncode(c, dst + o);
        if (n > 0) {
            o += n;
            continue;
        }
        // The count covers every failure, but only the first kListedMissing offsets are kept. Each
        // offset is the UTF-16 index of the character's first unit.
        if (out.firstMissing.size() < kListedMissing)
            out.firstMissing.append(i);
        ++out.unrepresentable;
        // A surrogate pair is one character.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    // On any failure the bytes are emptied entirely rather than left partial, so a caller must
    // check ok() before writing them.
    out.bytes.truncate(out.ok() ? o : 0);
    return out;
}

} // namespace vorlane
