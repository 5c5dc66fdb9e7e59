// Counts every plain `new` in the binary that links counting_new.cpp, so that tests and
// benchmarks can show that a timer tick allocates nothing.
#pragma once

#include <cstddef>

std::size_t AllocationCount();
