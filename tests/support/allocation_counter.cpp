/*
 * Replaces the global operator new and delete so that each allocation increments an atomic
 * counter, which allocationCount reads for tests.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> allocations{0};
}  // namespace

uint64_t allocationCount() { return allocations.load(); }

void* operator new(std::size_t size) {
  ++allocations;
  // A zero-byte request asks malloc for one byte, so a usable pointer still comes back.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
