#include "hugeheap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vorlane {

namespace {
// The part of the heap below its first large page boundary, taken for good. Kept in a volatile: a
// block nobody reads may otherwise never be allocated at all (the compiler is free to drop an
// unused malloc).
[[maybe_unused]] void *volatile g_headBelowBoundary = nullptr;
} // namespace

bool hugeHeapWanted()
{
    const char *value = std::getenv("VORLANE_HUGE_HEAP");
    return !value || std::strcmp(value, "0") != 0;
}

bool reserveHugePageHeap(std::size_t bytes)
{
    if (!hugeHeapWanted())
        return false;
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    mallopt(M_MMAP_THRESHOLD, int(bytes * 2));
    mallopt(M_TRIM_THRESHOLD, int(bytes * 4));
    void *block = std::malloc(bytes);
    if (!block)
        return false;
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t from = (at + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t to = (at + bytes) & ~(kHuge - 1);
    // Only a hint: where the system has no large pages to give, nothing changes.
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
    // Freed at the top of the heap, the block stays there (the trim threshold is higher) and the
    // next buffers are cut from it.
    std::free(block);
    // They are cut from its low end, and the part below the first large page boundary can only
    // have small pages: it is taken for good (untouched, it costs no memory), so that the first
    // large buffer starts on large pages.
    constexpr std::size_t kChunkHeader = 2 * sizeof(std::size_t);
    if (to > from && from - at > 2 * kChunkHeader)
        g_headBelowBoundary = std::malloc(from - at - kChunkHeader); // never freed
    return true;
#else
    (void)bytes;
    return false;
#endif
}

} // namespace vorlane
