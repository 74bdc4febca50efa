#pragma once

#include <cstddef>
#include <string>

// Linking this into a benchmark replaces the global operator new and delete, and the C library's
// malloc, calloc, realloc and aligned allocations, with versions that count every allocation, so
// a benchmark can prove that a steady loop allocates nothing: its own code's, the standard
// library's and the libraries' it calls (SDL, SDL_ttf) alike.
namespace bench {

// Allocations made by the whole process so far, on any thread.
long long HeapAllocations();

// Where allocations come from. While one of these lives, every allocation the process makes
// stores its call stack in a buffer made up front (recording allocates nothing itself), up to the
// buffer's capacity; the allocations past it are still counted. The records made since the last
// Close are then labelled together (by the kind of frame they were made in, say), and Report
// groups them by label and call stack. One recorder at a time.
class AllocationSites {
public:
    explicit AllocationSites(std::size_t capacity = 1 << 14);
    ~AllocationSites();
    AllocationSites(const AllocationSites&) = delete;
    AllocationSites& operator=(const AllocationSites&) = delete;

    // Labels the records made since the previous Close (or since recording began) with `label`,
    // which must outlive the recorder (a literal). Records labelled nullptr are left out of the
    // report (a warm-up, say).
    void Close(const char* label);
    // Allocations seen that did not fit in the buffer.
    long long dropped() const;
    // The `top` most frequent call stacks of each label, most frequent first, `depth` callers
    // deep above the allocator, as "label: N× at" lines followed by one line per caller (its
    // function, or its module and offset for `addr2line -f -i -C -e MODULE OFFSET`). Stops
    // recording first. Empty when nothing labelled was recorded.
    std::string Report(int top = 8, int depth = 12);
};

}  // namespace bench
