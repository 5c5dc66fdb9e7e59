#include "tests/support/heap_in_use.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime keeps its own count; GCC installs no header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

std::size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;  // small blocks and the large ones mapped on their own
#endif
}
