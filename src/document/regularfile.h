#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace vorlane {

// Reading a file without ever opening a FIFO, a device or a socket: such a file could block the
// program forever (a FIFO nobody writes) or never end (/dev/zero). The path is checked before it
// is opened, opened without blocking, and checked again on the open descriptor, so a file swapped
// in between is caught too.
struct RegularRead
{
    enum class Status {
        Read,       // `bytes` holds the whole file
        Folder,     // the path is a folder
        NotRegular, // a FIFO, a device, a socket: not opened
        TooLarge,   // more than the limit
        Failed,     // `error` (errno) says why
    };
    Status status = Status::Failed;
    int error = 0;
    QByteArray bytes;
    dev_t device = 0; // which file it was, to tell two names of one file apart
    ino_t inode = 0;
    bool ok() const { return status == Status::Read; }
};

// Reads the file at `native` (a path in the file system's own bytes) whole, but at most `limit`
// bytes. A symbolic link is followed unless `followLinks` is false (then it counts as not
// regular).
RegularRead readRegularFile(const QByteArray &native, qint64 limit, bool followLinks = true);

// Opens a regular file for reading (O_RDONLY | O_CLOEXEC); -1 with errno set otherwise: EISDIR for
// a folder, ENXIO for a FIFO, a device or a socket (or a link when links are not followed).
int openRegularFile(const QByteArray &native, bool followLinks = true);

// Why a file could not be opened, written or replaced, for the user: from errno, in Japanese.
QString fileErrorText(int error);

} // namespace vorlane
