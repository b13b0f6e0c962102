/*
 * Test file helpers: whole-file writing and reading, text encoded by the system's iconv program,
 * and a tmpfs mount held for an object's life.
 */
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/mount.h>

namespace vorlane {

QString writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write stops the program just as a failed open does.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray readFileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray iconvFromUtf8(const char *encoding, const QString &text)
{
    QProcess p;
    p.start(QStringLiteral("iconv"), {"-f", "UTF-8", "-t", QString::fromLatin1(encoding)});
    p.write(text.toUtf8());
    p.closeWriteChannel();
    // A run longer than QProcess's default 30 seconds, or a non-zero exit, stops the program.
    if (!p.waitForFinished() || p.exitCode() != 0)
        qFatal("iconv to %s failed", encoding);
    return p.readAllStandardOutput();
}

SmallDisk::SmallDisk(const QString &path, const char *options) : dir(QFile::encodeName(path))
{
    QDir().mkpath(path);
    // The mount fails where the process may not mount; mounted records this, so the destructor
    // unmounts only what it mounted.
    mounted = ::mount("tmpfs", dir.constData(), "tmpfs", 0, options) == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH detaches lazily, so the unmount goes through even while files under it are still
    // open.
    if (mounted)
        ::umount2(dir.constData(), MNT_DETACH);
}

} // namespace vorlane
