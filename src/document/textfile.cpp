#include "textfile.h"

#include "core/editsurface.h"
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
    if (d.text.size() > kCapacity) {
        r.error = fileTooLargeMessage();
        return r;
    }
    r.status = LoadResult::Status::Loaded;
    r.text = std::move(d.text);
    r.invalidBytes = d.invalidBytes;
    return r;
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

LoadResult loadTextFile(const QString &path)
{
    LoadResult r;
    const QFileInfo info(path);
    if (info.isDir()) {
        r.status = LoadResult::Status::Folder;
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        r.error = cannotOpenMessage(path);
        return r;
    }
    if (f.size() > kLargestInputBytes) {
        r.error = fileTooLargeMessage();
        return r;
    }
    // A file that grows or lies about its size (a pipe, /proc) is still read only up to the limit.
    QByteArray bytes;
    switch (readAtMost(f, bytes)) {
    case ReadOutcome::Read:
        break;
    case ReadOutcome::TooLarge:
        r.error = fileTooLargeMessage();
        return r;
    case ReadOutcome::Failed:
        r.error = cannotOpenMessage(path);
        return r;
    }
    LoadResult loaded = decodeTextFile(bytes, chooseLoadMethod(bytes));
    loaded.guessedUtf16 = loaded.ok() && rawWithoutEvidence(bytes);
    return loaded;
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

QString writeUtf8Text(const QString &path, QStringView text, bool withBom)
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
    const QByteArray bytes = encodeUtf8Units(text, withBom);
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

} // namespace vorlane
