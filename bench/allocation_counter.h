#pragma once

#include <atomic>
#include <cstddef>

namespace wubi::bench {

// Heap allocations made by the process so far, counted by the replaced
// global operator new of the benchmark executable that links
// allocation_counter.cpp.
std::size_t AllocationCount();

}  // namespace wubi::bench
