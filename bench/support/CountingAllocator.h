#pragma once

// Linking this into a benchmark replaces the global operator new and delete with versions that
// count every allocation, so a benchmark can prove that a steady loop allocates nothing.
namespace bench {

// Allocations made by the whole process so far.
long long HeapAllocations();

}  // namespace bench
