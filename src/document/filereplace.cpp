#include "filereplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlane {

namespace {

constexpr int kNameMax = 255;
const QString kPlaceholder = QStringLiteral(".XXXXXX");

QString failedMessage(const QString &path)
{
    return QStringLiteral("%1 に保存できませんでした。").arg(path);
}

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

// A new file beside `target` holding `bytes`, written and synced; closed, not yet renamed. Its
// name is empty when the folder refused it (errno tells why) or the write failed (then it is
// gone again).
struct SideFile
{
    QString name;
    bool created = false;
};

SideFile writeSideFile(const QString &target, const QByteArray &bytes, const struct stat *old)
{
    SideFile side;
    const QFileInfo info(target);
    QTemporaryFile f(info.absolutePath() + u'/' + temporaryNameFor(info.fileName()));
    f.setAutoRemove(false);
    if (!f.open())
        return side;
    side.created = true;
    if (old) {
        // The new file takes the old one's owner (where this process may give it) and mode.
        // Without the right to give the owner away, the group alone may still be kept; failing
        // both leaves the file this process's own, as any program's new file would be.
        if (::fchown(f.handle(), old->st_uid, old->st_gid) != 0) {
            [[maybe_unused]] const int groupKept = ::fchown(f.handle(), uid_t(-1), old->st_gid);
        }
        (void)::fchmod(f.handle(), old->st_mode & 07777);
    } else {
        // A new file gets the mode any program would give it.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        (void)::fchmod(f.handle(), 0666 & ~mask);
    }
    const bool written = f.write(bytes) == bytes.size() && f.flush() && ::fsync(f.handle()) == 0;
    const QString name = f.fileName();
    f.close();
    if (!written || f.error() != QFileDevice::NoError) {
        QFile::remove(name);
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
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Writes `bytes` over the file itself: same inode, every hard link and the file's own mode and
// owner stay. The room is reserved first where the file system can, so that a full disk stops
// the save before the old text is touched.
bool writeInPlace(const QString &target, const QByteArray &bytes)
{
    const QByteArray native = QFile::encodeName(target);
    const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool ok = true;
    if (!bytes.isEmpty()) {
        const int reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size()));
        ok = reserved == 0 || (errno != ENOSPC && errno != EFBIG && errno != EDQUOT);
    }
    ok = ok && writeAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace

QString temporaryNameFor(const QString &fileName)
{
    QByteArray name = QFile::encodeName(fileName);
    const qsizetype room = kNameMax - kPlaceholder.size();
    if (name.size() > room) {
        qsizetype cut = room;
        // Back off to the start of a UTF-8 sequence.
        while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return QFile::decodeName(name) + kPlaceholder;
}

QString replaceFileContents(const QString &path, const QByteArray &bytes)
{
    const QString failed = failedMessage(path);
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

    const SideFile side = writeSideFile(target, bytes, exists ? &old : nullptr);
    const bool linked = exists && old.st_nlink > 1;
    if (side.name.isEmpty()) {
        // The folder refused a new file: an existing file can still take the text in place.
        // A side file that was made but could not be written means the disk is full: stop.
        if (!exists || side.created)
            return failed;
        return writeInPlace(target, bytes) ? QString() : failed;
    }
    if (linked) {
        if (!writeInPlace(target, bytes)) {
            return failed
                   + QStringLiteral("\n新しい内容は %1 に保存してあります。")
                         .arg(QDir::toNativeSeparators(side.name));
        }
        QFile::remove(side.name);
        return {};
    }
    if (::rename(QFile::encodeName(side.name).constData(), native.constData()) != 0) {
        QFile::remove(side.name);
        return failed;
    }
    return {};
}

} // namespace vorlane
