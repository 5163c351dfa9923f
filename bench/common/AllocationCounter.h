#pragma once
#include <cstdint>

// Counts heap allocations of the whole process: every call into malloc, calloc, realloc and the aligned
// allocators, from our code, operator new, Box2D, SDL and the other system libraries alike.
uint64_t AllocationCount();
// Between on and off, FIVEFOLD_ALLOC_STACKS=N writes the call stack of every Nth allocation to standard error.
void TraceAllocations(bool on);
