/*
 * Maps part of a file read-only and private, returning a view of just the asked bytes while
 * keeping the page-aligned mapping for release(); map() first drops any earlier mapping.
 */
#include "mappedinput.h"

#include <sys/mman.h>
#include <unistd.h>

namespace vorlane {

QByteArrayView MappedInput::map(int fd, off_t offset, qsizetype length)
{
    release();
    if (offset < 0 || length <= 0)
        return {};
    // A mapping starts on a page boundary.
    const long page = ::sysconf(_SC_PAGESIZE);
    // With 4096-byte pages, offset 10000 gives base 8192 and a mapping 1808 bytes longer than
    // `length`.
    const off_t base = page > 0 ? offset - offset % page : offset;
    const size_t size = size_t(offset - base) + size_t(length);
    void *p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, base);
    if (p == MAP_FAILED)
        return {};
    m_base = p;
    m_size = size;
    return QByteArrayView(static_cast<const char *>(p) + (offset - base), length);
}

void MappedInput::release()
{
    if (m_base)
        ::munmap(m_base, m_size);
    m_base = nullptr;
    m_size = 0;
}

} // namespace vorlane
