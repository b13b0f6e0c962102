#include "textfile.h"

#include "core/editsurface.h"
#include "document/rereadhint.h"
#include "document/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlane {

namespace {

QString cannotOpenMessage(const QString &path)
{
    return QStringLiteral("%1 を開けません。").arg(path);
}

// Ends a load with the decoded text: refused when it holds more than the note can, else loaded.
LoadResult finishLoad(LoadResult r, DecodedText d)
{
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
        d.text = widenLineFeeds(d.text);
        break;
    case LoadMethod::Ansi:
        d = decodeCp932(bytes);
        d.text = widenLineFeeds(d.text);
        break;
    case LoadMethod::RawUtf16: {
        QByteArrayView units(bytes);
        if (units.startsWith("\xFF\xFE"))
            units = units.sliced(2);
        if (units.size() / 2 > kCapacity) {
            r.error = fileTooLargeMessage();
            return r;
        }
        d = decodeRawUtf16(units);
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
        const qint64 got = device.read(out.data() + at, out.size() - at);
        if (got < 0) {
            out.clear();
            return ReadOutcome::Failed;
        }
        out.resize(at + qsizetype(got));
        if (got == 0)
            return ReadOutcome::Read;
    }
}

namespace {

// Reads the whole file for a load; false with `r.status` and `r.error` set when it cannot be.
bool readWholeFile(const QString &path, LoadResult &r, QByteArray &bytes)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        r.status = LoadResult::Status::Folder;
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        r.error = cannotOpenMessage(path);
        return false;
    }
    if (f.size() > kLargestInputBytes) {
        r.error = fileTooLargeMessage();
        return false;
    }
    // A file that grows or lies about its size (a pipe, /proc) is still read only up to the limit.
    switch (readAtMost(f, bytes)) {
    case ReadOutcome::Read:
        return true;
    case ReadOutcome::TooLarge:
        r.error = fileTooLargeMessage();
        return false;
    case ReadOutcome::Failed:
        r.error = cannotOpenMessage(path);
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
    LoadResult loaded = decodeTextFile(bytes, chooseLoadMethod(bytes));
    loaded.guessedUtf16 = loaded.ok() && rawWithoutEvidence(bytes);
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
    DecodedText d = decodeAs(bytes, encoding);
    bytes = QByteArray();
    if (d.text.size() > kCapacity) {
        r.error = fileTooLargeMessage();
        return r;
    }
    d.text = widenLineFeeds(d.text);
    return finishLoad(std::move(r), std::move(d));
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

namespace {

// Where a save to `path` writes: the path itself, or the final target of a chain of symbolic
// links (a link that points nowhere yet names the file to create). Empty when the chain does not
// end (a loop, or too deep).
QString resolveSaveTarget(const QString &path)
{
    QString target = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return {};
}

} // namespace

namespace {

// Replaces the file at `path` with `bytes` through a save file; an empty string on success.
QString writeWholeFile(const QString &path, const QByteArray &bytes)
{
    const QString failed = QStringLiteral("%1 に保存できませんでした。").arg(path);
    const QString target = resolveSaveTarget(path);
    if (target.isEmpty())
        return failed;
    struct stat old
    {
    };
    const QByteArray native = QFile::encodeName(target);
    const bool exists = ::stat(native.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return failed; // a device, a FIFO or a folder is never replaced by a plain file
    if (!exists && errno != ENOENT)
        return failed;

    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly))
        return failed;
    if (exists) {
        // The new file takes the old one's owner (where this process may give it) and mode.
        if (::fchown(f.handle(), old.st_uid, old.st_gid) != 0)
            (void)::fchown(f.handle(), uid_t(-1), old.st_gid);
        (void)::fchmod(f.handle(), old.st_mode & 07777);
    }
    // commit() does not report a failure of its own last flush, so flush and check first.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        f.commit(); // removes the temporary file
        return failed;
    }
    if (!f.commit())
        return failed;
    return {};
}

} // namespace

QString writeUtf8Text(const QString &path, QStringView text, bool withBom)
{
    return writeWholeFile(path, encodeUtf8Units(text, withBom));
}

QString writeEncodedText(const QString &path, QStringView text, TextEncoding encoding, bool withBom,
                         const std::function<QString(qsizetype)> &position)
{
    if (encoding == TextEncoding::Utf8)
        return writeUtf8Text(path, text, withBom);
    const EncodedText encoded = encodeAs(text, encoding);
    if (!encoded.ok())
        return unrepresentableMessage(text, encoded, encoding, position);
    return writeWholeFile(path, encoded.bytes);
}

QString unrepresentableMessage(QStringView text, const EncodedText &encoded, TextEncoding encoding,
                               const std::function<QString(qsizetype)> &position)
{
    QString m = QStringLiteral("%1 で表せない文字が %2 個あるため、保存しませんでした。")
                    .arg(encodingLabel(encoding))
                    .arg(encoded.unrepresentable);
    for (const qsizetype at : encoded.firstMissing) {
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
    if (encoded.unrepresentable > encoded.firstMissing.size())
        m += QStringLiteral("\n（ほか %1 個）")
                 .arg(encoded.unrepresentable - encoded.firstMissing.size());
    return m;
}

} // namespace vorlane
