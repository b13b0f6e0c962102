#pragma once

#include <cstddef>

namespace vorlane {

// Grows the heap once by `bytes` and asks the system to back that part with large (2 MiB) pages
// where it can. A capacity-size note lives in buffers of some megabytes; at 4 KiB a page, every
// first touch of a page is a fault of its own, and those faults cost more than the work on the
// text. The mmap threshold is raised above `bytes` first, so that the large buffers come from
// this part of the heap, and the trim threshold above it, so that it stays.
void reserveHugePageHeap(std::size_t bytes);

} // namespace vorlane
