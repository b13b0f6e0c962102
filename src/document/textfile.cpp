/*
 * Loads a text file into a LoadResult and writes a note back to disk. loadTextFile reads the whole
 * file through readRegularFile, picks a reader and decodes with decodeTextFile, then flags a raw
 * UTF-16 guess and an encoding worth a re-read. rereadTextFile skips the choice and decodes in the
 * encoding the user named. Both record the byte-order mark and lone-LF line breaks in shape, so a
 * save can write them back the same way. A save encodes first with encodeForSave and only then
 * replaces the file, so a refused encoding leaves it untouched.
 */
#include "textfile.h"

#include "core/editsurface.h"
#include "document/rereadhint.h"
#include "document/textcodec.h"

#include "document/filereplace.h"
#include "document/regularfile.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>

namespace vorlane {

namespace {

QString cannotOpenMessage(const QString &path)
{
    return QStringLiteral("%1 を開けません。").arg(path);
}

// Ends a load with the decoded text: refused when it holds more than the note can, else loaded.
LoadResult finishLoad(LoadResult r, DecodedText d)
{
    // Checked on the final text, after a CR has been added for each lone LF.
    if (d.text.size() > kCapacity) {
        r.error = fileTooLargeMessage();
        return r;
    }
    r.status = LoadResult::Status::Loaded;
    r.text = std::move(d.text);
    r.invalidBytes = d.invalidBytes;
    return r;
}

} // namespace

QString guessedUtf16Notice()
{
    return QStringLiteral("文字コードを判別できないため、UTF-16として読み込みました。");
}

QString overwriteGuessedUtf16Question()
{
    return QStringLiteral("UTF-16として読み込んだファイルです。UTF-8で上書きしますか?");
}

QString fileTooLargeMessage()
{
    return QStringLiteral("ファイルが大きすぎて開けません。");
}

LoadResult decodeTextFile(const QByteArray &bytes, LoadMethod method)
{
    LoadResult r;
    r.method = method;
    DecodedText d;
    switch (method) {
    case LoadMethod::Utf8:
        d = decodeUtf8(bytes);
        // The mark is looked for in the raw bytes, since decodeUtf8 has already dropped it from
        // the text.
        r.shape.bom = startsWithMark(bytes, TextEncoding::Utf8);
        // Measured before widening, which turns every lone LF into CR LF and would hide how the
        // file broke its lines.
        r.shape.lfBreaks = breaksWithLoneLineFeeds(d.text);
        d.text = widenLineFeeds(d.text);
        break;
    case LoadMethod::Ansi:
        d = decodeCp932(bytes);
        r.shape.lfBreaks = breaksWithLoneLineFeeds(d.text);
        d.text = widenLineFeeds(d.text);
        break;
    case LoadMethod::RawUtf16: {
        QByteArrayView units(bytes);
        r.shape.bom = startsWithMark(units, TextEncoding::Utf16Le);
        if (r.shape.bom)
            units = units.sliced(2);
        // Checked before decoding, so a huge file is refused before its text is allocated; each
        // unit takes two bytes.
        if (units.size() / 2 > kCapacity) {
            r.error = fileTooLargeMessage();
            return r;
        }
        d = decodeRawUtf16(units);
        // The raw reader leaves line ends as they are, without widening.
        r.shape.lfBreaks = breaksWithLoneLineFeeds(d.text);
        break;
    }
    }
    return finishLoad(std::move(r), std::move(d));
}

ReadOutcome readAtMost(QIODevice &device, QByteArray &out)
{
    out.clear();
    constexpr qint64 kPiece = 1 << 16;
    for (;;) {
        // One byte past the limit is enough to know that the input is too large.
        const qint64 room = kLargestInputBytes + 1 - out.size();
        if (room <= 0) {
            out.clear();
            return ReadOutcome::TooLarge;
        }
        const qsizetype at = out.size();
        out.resize(at + qsizetype(std::min(kPiece, room)));
        // Reads at most 64 KiB into the grown tail; the array is then cut back to what arrived.
        const qint64 got = device.read(out.data() + at, out.size() - at);
        if (got < 0) {
            out.clear();
            return ReadOutcome::Failed;
        }
        out.resize(at + qsizetype(got));
        // A zero read marks the end of the input.
        if (got == 0)
            return ReadOutcome::Read;
    }
}

namespace {

// Reads the whole file for a load; false with `r.status` and `r.error` set when it cannot be. A
// FIFO, a device or a socket is never opened: it could block or never end.
bool readWholeFile(const QString &path, LoadResult &r, QByteArray &bytes)
{
    RegularRead read = readRegularFile(QFile::encodeName(path), kLargestInputBytes);
    switch (read.status) {
    case RegularRead::Status::Read:
        bytes = std::move(read.bytes);
        return true;
    case RegularRead::Status::Folder:
        r.status = LoadResult::Status::Folder;
        return false;
    case RegularRead::Status::TooLarge:
        r.error = fileTooLargeMessage();
        return false;
    case RegularRead::Status::NotRegular:
        // A FIFO, a device or a socket gets ENXIO's text, the errno openRegularFile sets for such
        // files.
        r.error = cannotOpenMessage(path) + u'\n' + fileErrorText(ENXIO);
        return false;
    case RegularRead::Status::Failed:
        r.error = cannotOpenMessage(path) + u'\n' + fileErrorText(read.error);
        return false;
    }
    return false;
}

} // namespace

LoadResult loadTextFile(const QString &path)
{
    LoadResult r;
    QByteArray bytes;
    if (!readWholeFile(path, r, bytes))
        return r;
    // An empty file tells nothing about its encoding: it is an empty UTF-8 text, not a guess.
    const LoadMethod method = bytes.isEmpty() ? LoadMethod::Utf8 : chooseLoadMethod(bytes);
    LoadResult loaded = decodeTextFile(bytes, method);
    // Only a successful raw UTF-16 load can be a guess; rawWithoutEvidence decides from the bytes.
    loaded.guessedUtf16 =
        loaded.ok() && method == LoadMethod::RawUtf16 && rawWithoutEvidence(bytes);
    if (loaded.ok())
        loaded.suggestedEncoding = rereadSuggestion(bytes, loaded.method, loaded.guessedUtf16);
    return loaded;
}

LoadResult rereadTextFile(const QString &path, TextEncoding encoding)
{
    LoadResult r;
    QByteArray bytes;
    if (!readWholeFile(path, r, bytes))
        return r;
    r.namedEncoding = encoding;
    r.shape.bom = startsWithMark(bytes, encoding);
    DecodedText d = decodeAs(bytes, encoding);
    // The bytes are released before widening builds another copy of the text, which lowers the
    // peak memory.
    bytes = QByteArray();
    // An early check before widening, whose cost grows with the text; finishLoad checks again once
    // the CRs are added.
    if (d.text.size() > kCapacity) {
        r.error = fileTooLargeMessage();
        return r;
    }
    r.shape.lfBreaks = breaksWithLoneLineFeeds(d.text);
    d.text = widenLineFeeds(d.text);
    return finishLoad(std::move(r), std::move(d));
}

std::optional<TextEncoding> LoadResult::legacyEncoding() const
{
    // A named reader comes first; otherwise code page 932 counts as Shift_JIS, and any other
    // method, raw UTF-16 included, as UTF-8, which has no legacy form.
    const TextEncoding read = namedEncoding                ? *namedEncoding
                              : method == LoadMethod::Ansi ? TextEncoding::ShiftJis
                                                           : TextEncoding::Utf8;
    if (read == TextEncoding::ShiftJis || read == TextEncoding::EucJp)
        return read;
    return std::nullopt;
}

QString readerLabel(const LoadResult &loaded)
{
    if (loaded.namedEncoding)
        return encodingLabel(*loaded.namedEncoding);
    switch (loaded.method) {
    case LoadMethod::Utf8:
        return encodingLabel(TextEncoding::Utf8);
    case LoadMethod::Ansi:
        return encodingLabel(TextEncoding::ShiftJis);
    case LoadMethod::RawUtf16:
        return QStringLiteral("UTF-16LE (無変換)");
    }
    return {};
}

QString rereadHintText(TextEncoding encoding)
{
    return QStringLiteral("文字化けしている可能性があります。%1 として再読み込みできます。")
        .arg(encodingLabel(encoding));
}

QString writeUtf8Text(const QString &path, QStringView text, bool withBom)
{
    return replaceFileContents(path, encodeUtf8Units(text, withBom));
}

QString writeEncodedText(const QString &path, QStringView text, TextEncoding encoding, bool withBom,
                         const std::function<QString(qsizetype)> &position)
{
    return writeTextFile(path, text, SaveForm{encoding, withBom, false}, position);
}

QString encodeForSave(QStringView text, const SaveForm &form,
                      const std::function<QString(qsizetype)> &position, QByteArray &bytes)
{
    if (form.encoding == TextEncoding::Utf8) {
        // UTF-8 can hold every unit, so this branch never refuses.
        bytes = encodeUtf8Units(text, form.bom);
    } else {
        EncodedText encoded = encodeAs(text, form.encoding);
        if (!encoded.ok())
            return unrepresentableMessage(text, encoded, form.encoding, position);
        bytes = std::move(encoded.bytes);
    }
    if (form.lfBreaks)
        bytes = narrowLineBreaks(std::move(bytes));
    return {};
}

QString writeTextFile(const QString &path, QStringView text, const SaveForm &form,
                      const std::function<QString(qsizetype)> &position)
{
    QByteArray bytes;
    if (QString refusal = encodeForSave(text, form, position, bytes); !refusal.isEmpty())
        return refusal;
    // Nothing reaches the disk until encoding has succeeded; replaceReadOnly is passed on to the
    // replace.
    return replaceFileContents(path, bytes, ReplaceOptions{form.replaceReadOnly});
}

QString unrepresentableMessage(QStringView text, const EncodedText &encoded, TextEncoding encoding,
                               const std::function<QString(qsizetype)> &position)
{
    QString m = QStringLiteral("%1 で表せない文字が %2 個あるため、保存しませんでした。")
                    .arg(encodingLabel(encoding))
                    .arg(encoded.unrepresentable);
    for (const qsizetype at : encoded.firstMissing) {
        // A high surrogate followed by a low one is shown as a single character.
        const bool pair =
            at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
        const QChar c = text[at];
        // A lone surrogate cannot be shown; its code can.
        const QString shown =
            c.isSurrogate() && !pair
                ? QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper()
                : QStringLiteral("「%1」").arg(text.mid(at, pair ? 2 : 1));
        m += u'\n' + shown + (position ? position(at) : QString());
    }
    // Characters past those listed are only counted: with 7 in all and 3 listed, the last line
    // says 4 more.
    if (encoded.unrepresentable > encoded.firstMissing.size())
        m += QStringLiteral("\n（ほか %1 個）")
                 .arg(encoded.unrepresentable - encoded.firstMissing.size());
    return m;
}

} // namespace vorlane
