#include "tests/engine/tween/counting_allocator.h"

#include <cstdlib>
#include <new>

namespace {
size_t g_allocations = 0;
}

// Every other form of new and delete in the standard library goes through these two.
void* operator new(size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace engine::testing {

size_t AllocationCount() { return g_allocations; }

}  // namespace engine::testing
