/*
 * Snapshots a file's device, inode, size and nanosecond modification time with stat(). An empty
 * path or a failed stat leaves an all-zero stamp with exists false.
 */
#include "filestamp.h"

#include <QFile>

#include <sys/stat.h>

namespace vorlane {

FileStamp FileStamp::of(const QString &path)
{
    FileStamp s;
    struct stat st
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedSeconds = qint64(st.st_mtim.tv_sec);
    s.modifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
    return s;
}

} // namespace vorlane
