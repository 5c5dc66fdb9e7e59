// Counts every global allocation of the program it is linked into, so that tests and
// benchmarks can prove a frame allocates nothing.
#pragma once

#include <cstddef>

namespace engine::testing {

// Allocations made through the global operator new since the program started.
size_t AllocationCount();

}  // namespace engine::testing
