#pragma once
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace tween_test {

// Each test starts with an empty world, no tweens and a time scale of 1.
struct TweenTest : ::testing::Test {
    void SetUp() override {
        engine::Tween::Reset();
        engine::World::Get().Reset();
    }
    void TearDown() override {
        engine::Tween::Reset();
        engine::World::Get().Reset();
    }
    // Frames of exactly representable lengths, so times add up without rounding.
    static void Run(float seconds, float step = 0.125f) {
        for (float t = 0; t < seconds - 1e-6f; t += step) engine::World::Get().Frame(step);
    }
};

}  // namespace tween_test
