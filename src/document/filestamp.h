#pragma once

#include <QString>
#include <QtGlobal>

namespace vorlane {

// What the file system says about a file at one moment, to tell later whether another program
// changed, replaced or removed it. A symbolic link is followed.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &) const = default;
};

} // namespace vorlane
