// How many bytes the program has allocated and not yet freed, from whichever allocator the
// build uses (the sanitizers' own, or the C library's), so that a test can show memory that
// does not grow over many reloads.
#pragma once

#include <cstddef>

std::size_t HeapBytesInUse();
