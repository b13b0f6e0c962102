/*
 * Decides whether a file's bytes may take part in a run over many files, and turns a result back
 * into bytes. readBatchText picks the load method from the first bytes and decodes them. It then
 * refuses control units and unpaired surrogates. Last, it re-encodes the text with encodeBatchText
 * in the same encoding and shape, and takes the file only when those bytes equal the input.
 * Because reading and writing share one encoder, a taken file that the run leaves unchanged comes
 * out identical. UTF-16LE is written by hand here; the other encodings go through encodeAs.
 */
#include "batchtext.h"

#include "document/encodingdetect.h"
#include "document/textfile.h"

#include <QtEndian>

namespace vorlane {

namespace {

// A control character that text does not hold: any C0 control but tab, line feed, vertical tab,
// form feed, carriage return and escape (NUL included), and DEL's neighbours stay allowed.
bool isBinaryUnit(char16_t u)
{
    return u < 0x20 && u != u'\t' && u != u'\n' && u != 0x0B && u != 0x0C && u != u'\r'
           && u != 0x1B;
}

// Where a UTF-16 text holds a binary unit or a surrogate without its other half; -1 when nowhere.
qsizetype firstNonText(QStringView text)
{
    // Units are checked in order, so the first offending one is returned. A high surrogate at the
    // last index counts as unpaired. For example, in a, U+D800, b the result is 1, because unit 2
    // is not a low surrogate.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isBinaryUnit(c.unicode()))
            return i;
        if (c.isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return i;
        if (c.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return i;
    }
    return -1;
}

// When one array is a prefix of the other, the shorter length is returned, so a result that ran
// out early points at its own end.
qsizetype firstDifference(const QByteArray &a, const QByteArray &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return n;
}

// Units are written little-endian whatever the host's order, two bytes a unit, after an optional
// FF FE mark. For example, three units with a mark give 2 + 6 = 8 bytes.
QByteArray rawUtf16(QStringView text, bool withBom)
{
    const qsizetype mark = withBom ? 2 : 0;
    QByteArray out(mark + 2 * text.size(), Qt::Uninitialized);
    if (withBom) {
        out[0] = char(0xFF);
        out[1] = char(0xFE);
    }
    qToLittleEndian<char16_t>(text.utf16(), text.size(), out.data() + mark);
    return out;
}

} // namespace

std::optional<QByteArray> encodeBatchText(const QString &text, TextEncoding encoding,
                                          const FileShape &shape, QString &refusal)
{
    // UTF-16LE does not go through encodeAs. Every QString unit fits, so this branch never
    // refuses; only CR LF pairs are narrowed to LF, on the units, before they become bytes.
    if (encoding == TextEncoding::Utf16Le) {
        const QString units =
            shape.lfBreaks ? QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                           : text;
        return rawUtf16(units, shape.bom);
    }
    // A byte-order mark is passed on only for UTF-8; for the other encodings shape.bom has no
    // effect.
    EncodedText encoded = encodeAs(text, encoding, shape.bom && encoding == TextEncoding::Utf8);
    if (!encoded.ok()) {
        // The first listed missing unit, or unit 0 when the list is empty.
        const qsizetype at = encoded.firstMissing.value(0);
        refusal = QStringLiteral("%1 cannot hold U+%2 (unit %3) of the result")
                      .arg(encodingLabel(encoding))
                      .arg(text[at].unicode(), 4, 16, QLatin1Char('0'))
                      .arg(at);
        return std::nullopt;
    }
    // For these encodings the line breaks are narrowed after encoding, on the bytes.
    return shape.lfBreaks ? narrowLineBreaks(std::move(encoded.bytes)) : std::move(encoded.bytes);
}

BatchText readBatchText(const QByteArray &bytes)
{
    BatchText out;
    // Empty input is read as UTF-8 without asking the detector, so an empty file is taken as empty
    // UTF-8 text.
    const LoadMethod method = bytes.isEmpty() ? LoadMethod::Utf8 : chooseLoadMethod(bytes);
    if (method == LoadMethod::RawUtf16 && rawWithoutEvidence(bytes)) {
        out.refusal = QStringLiteral("not text: its encoding cannot be told (neither UTF-8, "
                                     "Shift_JIS nor UTF-16)");
        return out;
    }
    // A leading FF FE mark is left out when checking that the bytes pair into units. For example,
    // seven bytes after the mark leave an odd count and are refused.
    const qsizetype unitsFrom = bytes.startsWith("\xFF\xFE") ? 2 : 0;
    if (method == LoadMethod::RawUtf16 && (bytes.size() - unitsFrom) % 2) {
        out.refusal = QStringLiteral("not text: a NUL byte, and an odd number of bytes for "
                                     "UTF-16");
        return out;
    }
    LoadResult loaded = decodeTextFile(bytes, method);
    // Any failed decode is reported with this one message.
    if (!loaded.ok()) {
        out.refusal = QStringLiteral("too large for the note");
        return out;
    }
    // Ansi loading is taken as Shift_JIS; any method other than Ansi and RawUtf16 counts as UTF-8.
    out.encoding = method == LoadMethod::Ansi       ? TextEncoding::ShiftJis
                   : method == LoadMethod::RawUtf16 ? TextEncoding::Utf16Le
                                                    : TextEncoding::Utf8;
    out.shape = loaded.shape;
    if (const qsizetype at = firstNonText(loaded.text); at >= 0) {
        out.refusal = method == LoadMethod::RawUtf16
                          ? QStringLiteral("not text: read as UTF-16, unit %1 is U+%2")
                                .arg(at)
                                .arg(loaded.text[at].unicode(), 4, 16, QLatin1Char('0'))
                          : QStringLiteral("not text: control character U+%1 in the text")
                                .arg(loaded.text[at].unicode(), 4, 16, QLatin1Char('0'));
        return out;
    }
    QString why;
    // The round trip: re-encoding in the same encoding and shape must give the input exactly. This
    // catches both bytes lost in decoding and shapes the writer cannot reproduce.
    const std::optional<QByteArray> back =
        encodeBatchText(loaded.text, out.encoding, out.shape, why);
    if (!back || *back != bytes) {
        // When encoding itself failed there are no bytes to compare, so the position reported is
        // 0.
        const qsizetype at = back ? firstDifference(*back, bytes) : 0;
        out.refusal =
            loaded.invalidBytes
                ? QStringLiteral("%1 byte(s) that are not valid %2, the first near byte %3")
                      .arg(loaded.invalidBytes)
                      .arg(encodingLabel(out.encoding))
                      .arg(at)
                : QStringLiteral("would not be written back byte for byte (mixed line breaks, "
                                 "or a code with two forms), from byte %1")
                      .arg(at);
        return out;
    }
    // The text is filled only here, so every refused result carries an empty text.
    out.text = std::move(loaded.text);
    return out;
}

} // namespace vorlane
