#pragma once

#include <QByteArrayView>
#include <sys/types.h>

namespace vorlane {

// A regular file's bytes mapped into memory instead of copied: the decoder reads the file's pages
// where the system keeps them, and no buffer of the file's size is filled first. The mapping lasts
// until release() or the object's end.
class MappedInput
{
public:
    MappedInput() = default;
    ~MappedInput() { release(); }
    MappedInput(const MappedInput &) = delete;
    MappedInput &operator=(const MappedInput &) = delete;

    // Maps `length` bytes of `fd` from `offset` on; an empty view when the system cannot.
    QByteArrayView map(int fd, off_t offset, qsizetype length);
    void release();

private:
    void *m_base = nullptr;
    size_t m_size = 0;
};

} // namespace vorlane
