// Counts every global allocation of the binary that links counting_new.cpp, so that tests
// and benchmarks can show that a frame or a tick allocates nothing.
#pragma once

#include <cstddef>

std::size_t AllocationCount();
