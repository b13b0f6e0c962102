#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/mount.h>

namespace vorlane {

QString writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray readFileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {

QByteArray runIconv(const char *encoding, const QString &text, bool dropUnmappable)
{
    QProcess p;
    QStringList args{"-f", "UTF-8", "-t", QString::fromLatin1(encoding)};
    if (dropUnmappable)
        args.prepend(QStringLiteral("-c"));
    p.start(QStringLiteral("iconv"), args);
    p.write(text.toUtf8());
    p.closeWriteChannel();
    // With -c, status 1 says that something was left out.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() > (dropUnmappable ? 1 : 0))
        qFatal("iconv to %s failed", encoding);
    return p.readAllStandardOutput();
}

} // namespace

QByteArray iconvFromUtf8(const char *encoding, const QString &text)
{
    return runIconv(encoding, text, false);
}

QByteArray iconvDroppingUnmappable(const char *encoding, const QString &text)
{
    return runIconv(encoding, text, true);
}

SmallDisk::SmallDisk(const QString &path, const char *options) : dir(QFile::encodeName(path))
{
    QDir().mkpath(path);
    mounted = ::mount("tmpfs", dir.constData(), "tmpfs", 0, options) == 0;
}

SmallDisk::~SmallDisk()
{
    if (mounted)
        ::umount2(dir.constData(), MNT_DETACH);
}

} // namespace vorlane
