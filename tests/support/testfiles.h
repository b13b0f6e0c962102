#pragma once

#include <QByteArray>
#include <QString>

namespace vorlane {

// Writes `bytes` as the file at `path` (stops the test program when it cannot) and returns the
// path.
QString writeFileBytes(const QString &path, const QByteArray &bytes);
// The bytes of the file at `path`, or nothing when it cannot be read.
QByteArray readFileBytes(const QString &path);
// `text` in `encoding` as the system's iconv writes it (stops the test program when it cannot),
// an encoder independent of ours.
QByteArray iconvFromUtf8(const char *encoding, const QString &text);

// A tmpfs mounted at `path` with `options` ("size=64k", "nr_inodes=8") for the life of the object,
// where the process may mount one.
struct SmallDisk
{
    QByteArray dir;
    bool mounted = false;
    SmallDisk(const QString &path, const char *options);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
};

} // namespace vorlane
