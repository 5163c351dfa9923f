#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Every heap allocation of the process goes through these: the executable's malloc family takes the place of
// the C library's for every shared library too (SDL, its renderers, Box2D, fontconfig), and operator new
// comes down to malloc. The C library's own entry points do the work.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<uint64_t> g_allocations{0};
std::atomic<uint64_t> g_traced{0};
std::atomic<bool> g_tracing{false};

// FIVEFOLD_ALLOC_STACKS=N writes the call stack of every Nth allocation made while tracing is on (the
// measured frames) to standard error, to find where a frame's allocations come from (one block per sample,
// ending with "--"; frames as module(+offset), for addr2line).
int SampleEvery() {
    static const int every = [] {
        const char* v = std::getenv("FIVEFOLD_ALLOC_STACKS");
        return v ? std::atoi(v) : 0;
    }();
    return every;
}

void Sample() {
    static thread_local bool inside = false;
    if (inside) return;
    inside = true;
    void* frames[24];
    int n = backtrace(frames, 24);
    backtrace_symbols_fd(frames + 2, n > 2 ? n - 2 : 0, 2);
    static const char end[] = "--\n";
    (void)!write(2, end, sizeof end - 1);
    inside = false;
}

void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (!g_tracing.load(std::memory_order_relaxed)) return;
    uint64_t n = g_traced.fetch_add(1, std::memory_order_relaxed);
    if (int every = SampleEvery(); every > 0 && n % static_cast<uint64_t>(every) == 0) Sample();
}

void* NewOrThrow(std::size_t size) {
    if (void* p = malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void TraceAllocations(bool on) { g_tracing.store(on, std::memory_order_relaxed); }

extern "C" {
void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
// A realloc that only shrinks or grows in place is still a call into the allocator: counted.
void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
void* valloc(std::size_t size) { return memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size); }
void* pvalloc(std::size_t size) {
    auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return memalign(page, (size + page - 1) / page * page);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

void* operator new(std::size_t size) { return NewOrThrow(size); }
void* operator new[](std::size_t size) { return NewOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return malloc(size ? size : 1); }
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, std::size_t) noexcept { free(p); }
void operator delete[](void* p, std::size_t) noexcept { free(p); }
