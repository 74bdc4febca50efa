/*
 * Replaces the process's C and C++ allocation functions with ones that add one to a shared counter
 * and pass the request to the C library's allocator, so a caller measures a stretch of work as the
 * difference of two HeapAllocations readings. While an AllocationSites exists, the same path also
 * stores the call stack in a fixed buffer. Close labels what was recorded since the previous
 * Close, and Report groups the labelled stacks into text, so Close has to come first. The buffer
 * and its indices are globals, so only one recorder can exist at a time.
 */
#include "bench/support/CountingAllocator.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

// The C library's own allocator, under the names it exports for allocators that wrap it.
extern "C" {
// The replacements below call these, since calling malloc by its usual name would lead back into
// themselves.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

constexpr int MAX_FRAMES = 28;

// One recorded stack. The label is the caller's pointer, not a copy, so its text must live until
// Report has run.
struct Site {
    const char* label;
    int frames;
    void* stack[MAX_FRAMES];
};

std::atomic<long long> g_allocations{0};

// The recorder's buffer, made once per recorder with the C library's allocator (never counted).
Site* g_sites = nullptr;
std::size_t g_capacity = 0;
// Counts slots asked for, not slots filled: with a capacity of 100 and 103 allocations it reads
// 103 and g_dropped reads 3. Readers therefore clamp it to g_capacity.
std::atomic<std::size_t> g_used{0};
std::atomic<bool> g_recording{false};
std::atomic<long long> g_dropped{0};
std::size_t g_closed = 0;  // records before this one are labelled

// Set while this thread records a stack: the unwinder may allocate, and that is not the program's.
thread_local bool t_recording = false;

// Takes no lock: fetch_add hands each allocation an index of its own, so threads never write to
// the same slot.
__attribute__((noinline)) void RecordSite() {
    if (t_recording || !g_recording.load(std::memory_order_acquire)) return;
    const std::size_t at = g_used.fetch_add(1, std::memory_order_relaxed);
    if (at >= g_capacity) {
        g_dropped.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    // An allocation made inside backtrace comes back here through Counted and returns at the first
    // check; without the flag it would recurse.
    t_recording = true;
    Site& site = g_sites[at];
    site.label = nullptr;
    site.frames = backtrace(site.stack, MAX_FRAMES);
    t_recording = false;
}

// Runs before the request is passed on, so an allocation that then fails is counted too.
__attribute__((noinline)) void Counted() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    RecordSite();
    asm volatile("");  // no tail call: every stack starts with these two frames
}

// Stacks start with RecordSite and Counted, then the allocator's entry points (and SDL's wrappers
// of them); the report begins at their caller.
constexpr int OWN_FRAMES = 2;

// Matches prefixes of Describe's text, which puts a space after the symbol: "malloc " matches
// malloc itself but not a longer name such as malloc_usable_size. "operator new" has no space, so
// it covers the array and aligned forms as well.
bool IsAllocatorEntry(std::string_view name) {
    for (const std::string_view entry : {"operator new", "malloc ", "calloc ", "realloc ", "memalign ",
                                         "aligned_alloc ", "posix_memalign ", "SDL_malloc ", "SDL_calloc ",
                                         "SDL_realloc "}) {
        if (name.substr(0, entry.size()) == entry) return true;
    }
    return false;
}

// Gives "name [module+0xoffset]", with the offset counted from the module's load address. A name
// that does not demangle, such as a C function's, is kept as it is, and an address in no known
// module is printed bare.
std::string Describe(void* address) {
    // The return address points past the call; one byte back lies inside it.
    const auto* pc = static_cast<const char*>(address) - 1;
    Dl_info info{};
    if (dladdr(pc, &info) == 0) {
        char line[32];
        std::snprintf(line, sizeof line, "%p", address);
        return line;
    }
    std::string text;
    if (info.dli_sname != nullptr) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        text = status == 0 && demangled != nullptr ? demangled : info.dli_sname;
        std::free(demangled);
        text += " ";
    }
    const char* module = info.dli_fname != nullptr ? info.dli_fname : "?";
    if (const char* slash = std::strrchr(module, '/')) module = slash + 1;
    char offset[48];
    std::snprintf(offset, sizeof offset, "+0x%lx]", static_cast<unsigned long>(pc - static_cast<const char*>(info.dli_fbase)));
    return text + "[" + module + offset;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    Counted();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Counted();
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) {
    if (size != 0) Counted();  // realloc(p, 0) frees
    return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

void* memalign(std::size_t alignment, std::size_t size) {
    Counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    // Accepts powers of two no smaller than a pointer: 24 & 23 is 16, so 24 is refused, while 64 &
    // 63 is 0. On failure *out is left untouched.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}

}  // extern "C"

void* operator new(std::size_t size) {
    // malloc(0) may return null, which would look like a failure here, so a size of 0 asks for one
    // byte. The call reaches the malloc above, which does the counting, so nothing is counted
    // here.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
// These replacements pair malloc with free by design; GCC cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace bench {

long long HeapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

AllocationSites::AllocationSites(std::size_t capacity) {
    // The unwinder loads itself on its first use, which allocates: done here, not in a frame.
    void* warm[2];
    t_recording = true;
    backtrace(warm, 2);
    t_recording = false;
    g_sites = static_cast<Site*>(__libc_malloc(capacity * sizeof(Site)));
    // If the buffer could not be made, a capacity of 0 sends every record to the dropped count.
    g_capacity = g_sites != nullptr ? capacity : 0;
    g_used.store(0);
    g_dropped.store(0);
    g_closed = 0;
    // Comes last: the release pairs with the acquire in RecordSite, so a thread that sees
    // recording on also sees the buffer and its capacity.
    g_recording.store(true, std::memory_order_release);
}

AllocationSites::~AllocationSites() {
    g_recording.store(false, std::memory_order_release);
    __libc_free(g_sites);
    g_sites = nullptr;
    g_capacity = 0;
}

// After three records, Close("a") labels slots 0 to 2; after two more, Close("b") labels 3 and 4.
// With nothing new it does nothing.
void AllocationSites::Close(const char* label) {
    const std::size_t end = std::min(g_used.load(std::memory_order_relaxed), g_capacity);
    for (; g_closed < end; ++g_closed) g_sites[g_closed].label = label;
}

long long AllocationSites::dropped() const { return g_dropped.load(std::memory_order_relaxed); }

std::string AllocationSites::Report(int top, int depth) {
    // The strings and maps built below allocate, and would otherwise be recorded among the sites.
    // Recording stays off afterwards, though HeapAllocations still counts them.
    g_recording.store(false, std::memory_order_release);
    const std::size_t end = std::min(g_closed, g_capacity);
    // The label is compared as text, so equal labels at different addresses share their counts.
    std::map<std::pair<std::string_view, std::vector<std::string>>, long long> counts;
    for (std::size_t i = 0; i < end; ++i) {
        const Site& site = g_sites[i];
        if (site.label == nullptr) continue;
        std::vector<std::string> callers;
        for (int f = OWN_FRAMES; f < site.frames && static_cast<int>(callers.size()) < depth; ++f) {
            std::string caller = Describe(site.stack[f]);
            // Skips allocator frames only until the first real caller is found, so operator new[]
            // calling operator new calling malloc disappears, while a matching frame further out
            // stays.
            if (callers.empty() && IsAllocatorEntry(caller)) continue;
            callers.push_back(std::move(caller));
        }
        ++counts[{site.label, std::move(callers)}];
    }
    // Points at the keys inside counts, which stay in place because a map does not move its nodes.
    std::map<std::string_view, std::vector<std::pair<long long, const std::vector<std::string>*>>> byLabel;
    for (const auto& [key, count] : counts) byLabel[key.first].emplace_back(count, &key.second);
    std::string text;
    for (auto& [label, stacks] : byLabel) {
        // Stacks with equal counts keep the map's order.
        std::stable_sort(stacks.begin(), stacks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 0; i < top && i < static_cast<int>(stacks.size()); ++i) {
            text += std::string(label) + ": " + std::to_string(stacks[i].first) + "× at\n";
            for (const std::string& caller : *stacks[i].second) text += "    " + caller + "\n";
        }
    }
    return text;
}

}  // namespace bench
