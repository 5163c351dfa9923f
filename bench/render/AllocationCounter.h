#pragma once
#include <cstdint>

// Counts every global operator new in the process, so benchmarks can report heap allocations.
uint64_t AllocationCount();
