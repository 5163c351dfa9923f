/*
 * Resets the platform services and the world around each test and moves the world on in frames of
 * 1/60 s.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "tests/support/TempDir.h"

namespace platform_test {

using testing_support::TempDir;

// Each test starts from an empty world and unconfigured services.
struct PlatformTest : ::testing::Test {
    void SetUp() override {
        engine::Platform::Reset();
        engine::World::Get().Reset();
    }
    void TearDown() override {
        engine::Platform::Reset();
        engine::World::Get().Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(1.f / 60.f);
    }
    // Adding 0.5 rounds to the nearest frame: 1.5 s gives 90, 0.05 s gives 3.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

}  // namespace platform_test
