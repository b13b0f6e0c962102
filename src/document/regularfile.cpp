/*
 * Opens and reads a path only when it is a regular file. The type is checked with stat or lstat
 * before opening and with fstat after, so a folder, FIFO or device is refused. A symlink is also
 * refused when links are not followed. Each refusal leaves an errno that readRegularFile turns
 * into a status. readRegularFile reads up to a byte limit into a growing buffer. fileErrorText
 * turns errno values into Japanese messages for the user.
 */
#include "regularfile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlane {

int openRegularFile(const QByteArray &native, bool followLinks)
{
    struct stat st
    {
    };
    // With followLinks false, lstat reports a symlink as itself, so it fails the regular-file test
    // below with ENXIO.
    if ((followLinks ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0)
        return -1;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        errno = ENXIO; // not a file that can be read as text
        return -1;
    }
    // Without blocking: should a FIFO take the file's place after the check, the open still
    // returns at once, and the check below refuses it.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
    // O_NOFOLLOW makes the open fail with ELOOP if a symlink took the file's place after lstat;
    // readRegularFile maps ELOOP to NotRegular.
    const int fd = ::open(native.constData(), flags);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // errno is set after close, so the call to close cannot overwrite the reason the caller
        // reads.
        errno = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

RegularRead readRegularFile(const QByteArray &native, qint64 limit, bool followLinks)
{
    RegularRead r;
    const int fd = openRegularFile(native, followLinks);
    if (fd < 0) {
        r.error = errno;
        r.status = r.error == EISDIR                      ? RegularRead::Status::Folder
                   : r.error == ENXIO || r.error == ELOOP ? RegularRead::Status::NotRegular
                                                          : RegularRead::Status::Failed;
        return r;
    }
    struct stat st
    {
    };
    ::fstat(fd, &st);
    r.device = st.st_dev;
    r.inode = st.st_ino;
    // A file over the limit is refused before any read. Device and inode are still filled in for
    // the caller.
    if (st.st_size > limit) {
        ::close(fd);
        r.status = RegularRead::Status::TooLarge;
        return r;
    }
    // The size is a hint: a file that grows while it is read is still read only up to the limit.
    r.bytes.resize(qsizetype(std::min<qint64>(st.st_size, limit) + 1));
    qsizetype got = 0;
    for (;;) {
        // The buffer starts one byte past the size or limit so that growth shows. When it is full
        // and already holds more than limit bytes, reading stops. Otherwise it grows to twice plus
        // 4096, capped at limit + 1. For a reported size of 0 and a limit of 10000, it goes from 1
        // to 4098 to 10001 bytes.
        if (got == r.bytes.size()) {
            if (got > limit)
                break;
            r.bytes.resize(qsizetype(std::min<qint64>(qint64(got) * 2 + 4096, limit + 1)));
        }
        const ssize_t n = ::read(fd, r.bytes.data() + got, size_t(r.bytes.size() - got));
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // On a read error, the bytes are cleared and the errno is kept in error.
            r.error = errno;
            ::close(fd);
            r.bytes.clear();
            return r;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    r.bytes.truncate(got);
    // More than limit bytes read means the file grew during the read. The data is dropped and
    // reported as TooLarge, like a file too large from the start.
    if (got > limit) {
        r.bytes.clear();
        r.status = RegularRead::Status::TooLarge;
        return r;
    }
    r.status = RegularRead::Status::Read;
    return r;
}

QString fileErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EDQUOT:
        return QStringLiteral("ディスクの使用量の上限を超えます。");
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが許可されていません。");
    case EROFS:
        return QStringLiteral("読み取り専用のファイル システムです。");
    case EISDIR:
        return QStringLiteral("フォルダーです。");
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダーがありません。");
    case ENOTDIR:
        return QStringLiteral("パスの途中がフォルダーではありません。");
    case ELOOP:
        return QStringLiteral("シンボリック リンクが循環しています。");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます。");
    case ENXIO:
        return QStringLiteral("通常のファイルではありません (FIFO、デバイスなど)。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます。");
    case ETXTBSY:
        return QStringLiteral("実行中のプログラムのファイルです。");
    case EIO:
        return QStringLiteral("入出力エラーが起きました。");
    case EBUSY:
        return QStringLiteral("ファイルが使用中です。");
    default:
        // Any other errno is shown by its number.
        return QStringLiteral("エラー番号 %1").arg(error);
    }
}

} // namespace vorlane
