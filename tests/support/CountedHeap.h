#pragma once

// Replaces the global operator new and delete of the test executable that includes this header
// (in one of its files only) with versions that count, so a test can prove that an operation
// allocates nothing once room was made for it. Main thread only.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace testing_heap {

inline long long& Allocations() {
    static long long count = 0;
    return count;
}

// The allocations made while `operation` runs.
template <class Operation>
long long AllocationsDuring(Operation&& operation) {
    const long long before = Allocations();
    operation();
    return Allocations() - before;
}

}  // namespace testing_heap

// These replacements pair malloc with free by design; GCC cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++testing_heap::Allocations();
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
