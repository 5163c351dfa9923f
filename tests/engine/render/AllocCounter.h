#pragma once
#include <atomic>
#include <cstddef>

namespace engine::test {

// Counts every global operator new in this test binary (see AllocCounter.cpp).
std::size_t AllocationCount();

}  // namespace engine::test
