#pragma once

#include <cstddef>

namespace vorlane {

// Grows the heap once by `bytes` and asks the system to back that part with large (2 MiB) pages
// where it can. A run touches a few megabytes; at 4 KiB a page every first touch is a fault of its
// own. Call it before anything large is allocated, after raising the mmap threshold above
// `bytes` so that the buffers come from this heap.
void reserveHugePageHeap(std::size_t bytes);

} // namespace vorlane
