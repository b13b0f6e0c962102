#include "textfile.h"

#include "core/editsurface.h"
#include "document/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vorlane {

namespace {

// A decoded text has at least one unit for every three bytes of the file, so a longer file can
// never fit and is refused before it is read.
constexpr qint64 kLargestReadableFile = qint64(kCapacity) * 3 + 3;

QString cannotOpenMessage(const QString &path)
{
    return QStringLiteral("%1 を開けません。").arg(path);
}

} // namespace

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
    case LoadMethod::RawUtf16:
        if (bytes.size() / 2 > kCapacity) {
            r.error = fileTooLargeMessage();
            return r;
        }
        d = decodeRawUtf16(bytes);
        break;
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

LoadResult loadTextFile(const QString &path)
{
    LoadResult r;
    const QFileInfo info(path);
    if (info.isDir()) {
        r.status = LoadResult::Status::Folder;
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = cannotOpenMessage(path);
        return r;
    }
    if (f.size() > kLargestReadableFile) {
        r.error = fileTooLargeMessage();
        return r;
    }
    // Read at most one byte more than the largest file that can fit, so that a file that grows
    // or lies about its size (a pipe, /proc) cannot exhaust memory.
    const QByteArray bytes = f.read(kLargestReadableFile + 1);
    if (f.error() != QFileDevice::NoError) {
        r.error = cannotOpenMessage(path);
        return r;
    }
    if (bytes.size() > kLargestReadableFile) {
        r.error = fileTooLargeMessage();
        return r;
    }
    return decodeTextFile(bytes, chooseLoadMethod(QByteArrayView(bytes).first(
                                     qMin(bytes.size(), kSampleSize))));
}

QString writeUtf8Text(const QString &path, QStringView text, bool withBom)
{
    QSaveFile f(path);
    const QByteArray bytes = encodeUtf8Units(text, withBom);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return QStringLiteral("%1 に保存できませんでした。").arg(path);
    return {};
}

} // namespace vorlane
