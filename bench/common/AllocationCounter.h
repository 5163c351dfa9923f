#pragma once
#include <cstdint>

// Counts heap allocations: every global operator new, and Box2D's own (its b2Alloc_Default is replaced too).
uint64_t AllocationCount();
