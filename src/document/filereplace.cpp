#include "filereplace.h"

#include "document/regularfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlane {

namespace {

constexpr int kNameMax = 255;
constexpr char kPlaceholder[] = ".XXXXXX";

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The temporary name's file part: the name cut to leave room for the placeholder, never inside a
// UTF-8 sequence.
QByteArray temporaryName(QByteArray name)
{
    const qsizetype room = kNameMax - qsizetype(sizeof kPlaceholder - 1);
    if (name.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return name + kPlaceholder;
}

// Where a save to `path` writes: the path itself, or the final target of a chain of symbolic
// links (a link that points nowhere yet names the file to create). Empty, with errno ELOOP, when
// the chain does not end.
QByteArray resolveSaveTarget(const QByteArray &path)
{
    QByteArray target = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st
        {
        };
        if (::lstat(target.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        QByteArray link(qsizetype(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
        const ssize_t n = ::readlink(target.constData(), link.data(), size_t(link.size()));
        if (n < 0 || n >= link.size())
            return target; // changed under us: let the checks on the path itself decide
        link.truncate(n);
        target = link.startsWith('/') ? link : folderOf(target) + '/' + link;
    }
    errno = ELOOP;
    return {};
}

// A new file beside `target` holding `bytes`, written and synced; closed, not yet renamed.
struct SideFile
{
    QByteArray name; // empty when the folder refused it or the write failed (then it is gone)
    bool created = false;
    bool sameOwner = true; // it has the old file's owner and group
    int error = 0;
};

SideFile writeSideFile(const QByteArray &target, const QByteArray &bytes, const struct stat *old)
{
    SideFile side;
    QByteArray name = folderOf(target) + '/' + temporaryName(nameOf(target));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        side.error = errno;
        return side;
    }
    side.created = true;
    if (old) {
        // The new file takes the old one's owner and group where this process may give them;
        // otherwise the old file is written in place, which keeps both.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            struct stat mine
            {
            };
            ::fstat(fd, &mine);
            side.sameOwner = mine.st_uid == old->st_uid && mine.st_gid == old->st_gid;
        }
        (void)::fchmod(fd, old->st_mode & 07777);
    } else {
        // A new file gets the mode any program would give it.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        (void)::fchmod(fd, 0666 & ~mask);
    }
    qsizetype done = 0;
    bool written = true;
    while (written && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        if (!written && n == 0)
            errno = ENOSPC;
        done += written ? n : 0;
    }
    written = written && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        side.error = written ? errno : writeError;
        ::unlink(name.constData());
        return side;
    }
    side.name = name;
    return side;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Writes `bytes` over the file itself: same inode, every hard link and the file's own mode and
// owner stay. The room is reserved first where the file system can, so that a full disk stops
// the save before the old text is touched. 0, or errno.
int writeInPlace(const QByteArray &target, const QByteArray &bytes)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ENXIO;
    }
    bool ok = true;
    if (!bytes.isEmpty()) {
        const int reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size()));
        ok = reserved == 0 || (errno != ENOSPC && errno != EFBIG && errno != EDQUOT);
    }
    ok = ok && writeAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    const int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok)
        return errno;
    return error;
}

void syncFolder(const QByteArray &file)
{
    const int fd = ::open(folderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// The in-place write after a side file was made: the side file goes on success and stays,
// named, on failure.
ReplaceOutcome inPlaceBesideCopy(const QByteArray &target, const QByteArray &bytes,
                                 const SideFile &side)
{
    ReplaceOutcome out;
    out.error = writeInPlace(target, bytes);
    if (out.error)
        out.keptCopy = QFile::decodeName(side.name);
    else
        ::unlink(side.name.constData());
    return out;
}

} // namespace

bool isReadOnlyFile(const QByteArray &native)
{
    struct stat st
    {
    };
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & 0222) == 0 || ::access(native.constData(), W_OK) != 0;
}

QString temporaryNameFor(const QString &fileName)
{
    return QFile::decodeName(temporaryName(QFile::encodeName(fileName)));
}

ReplaceOutcome replaceFile(const QByteArray &native, const QByteArray &bytes,
                           const ReplaceOptions &options)
{
    ReplaceOutcome out;
    const QByteArray target = resolveSaveTarget(native);
    if (target.isEmpty()) {
        out.error = errno;
        return out;
    }
    struct stat old
    {
    };
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT) {
        out.error = errno;
        return out;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        // A device, a FIFO or a folder is never replaced by a plain file, nor opened.
        out.error = S_ISDIR(old.st_mode) ? EISDIR : ENXIO;
        return out;
    }
    if (exists && !options.replaceReadOnly && isReadOnlyFile(target)) {
        out.readOnly = true;
        return out;
    }

    const SideFile side = writeSideFile(target, bytes, exists ? &old : nullptr);
    if (side.name.isEmpty()) {
        // The folder refused a new file: an existing file can still take the text in place.
        // A side file that was made but could not be written means the disk is full: stop.
        if (!exists || side.created) {
            out.error = side.error;
            return out;
        }
        out.error = writeInPlace(target, bytes);
        return out;
    }
    if (exists && (old.st_nlink > 1 || !side.sameOwner))
        return inPlaceBesideCopy(target, bytes, side);
    if (::rename(side.name.constData(), target.constData()) != 0) {
        const int error = errno;
        // A sticky folder lets only the file's owner replace it; whoever may write the file can
        // still write it in place.
        if (exists && (error == EPERM || error == EACCES || error == EBUSY))
            return inPlaceBesideCopy(target, bytes, side);
        ::unlink(side.name.constData());
        out.error = error;
        return out;
    }
    syncFolder(target);
    return out;
}

QString replaceFailureMessage(const QString &path, const ReplaceOutcome &outcome)
{
    QString m = QStringLiteral("%1 に保存できませんでした。\n").arg(path);
    m += outcome.readOnly ? QStringLiteral("読み取り専用のファイルです。")
                          : fileErrorText(outcome.error);
    if (!outcome.keptCopy.isEmpty())
        m += QStringLiteral("\n新しい内容は %1 に保存してあります。")
                 .arg(QDir::toNativeSeparators(outcome.keptCopy));
    return m;
}

QString replaceFileContents(const QString &path, const QByteArray &bytes,
                            const ReplaceOptions &options)
{
    const ReplaceOutcome outcome = replaceFile(QFile::encodeName(path), bytes, options);
    return outcome.ok() ? QString() : replaceFailureMessage(path, outcome);
}

} // namespace vorlane
