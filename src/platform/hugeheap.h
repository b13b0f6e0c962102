#pragma once

#include <cstddef>

namespace vorlane {

// Grows the heap once by `bytes` and asks the system to back that part with large (2 MiB) pages
// where it can. A capacity-size note lives in buffers of some megabytes; at 4 KiB a page, every
// first touch of a page is a fault of its own, and those faults cost more than the work on the
// text (measured: the runner spends about half its CPU time on a capacity-size note in them).
// The mmap threshold is raised above `bytes` first, so that the large buffers come from this part
// of the heap, and the trim threshold above it, so that it stays.
//
// The environment variable VORLANE_HUGE_HEAP=0 turns it off (to compare runs, or where large
// pages misbehave). Returns whether the heap was set up; false also where the C library's heap
// cannot be tuned so.
bool reserveHugePageHeap(std::size_t bytes);

// Whether VORLANE_HUGE_HEAP leaves the large-page heap on (unset, or anything but "0").
bool hugeHeapWanted();

} // namespace vorlane
