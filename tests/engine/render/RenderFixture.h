#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRaster.h"

namespace engine::test {

inline bool Near(Color a, Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}

inline std::string Show(Color c) { return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }

// A clean world with a main camera at the origin, optionally drawing into an offscreen target.
class RenderFixture : public ::testing::Test {
protected:
    // Glyphs made ahead for an earlier test's text are not this test's frames' work.
    void SetUp() override {
        World::Get().Reset();
        TextRaster::Clear();
    }
    void TearDown() override {
        RenderSystem::Get().SetTarget(nullptr);
        World::Get().Reset();
        target.reset();
    }
    Camera* MakeCamera(Vec2 at = {}, Color background = Color::Black()) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(at);
        auto* cam = go->AddComponent<Camera>();
        cam->backgroundColor = background;
        return cam;
    }
    void AttachTarget(int w, int h) {
        target = OffscreenTarget::Create(w, h);
        ASSERT_TRUE(target);
        RenderSystem::Get().SetTarget(target.get());
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(1.f / 60.f);
    }
    std::unique_ptr<OffscreenTarget> target;
};

}  // namespace engine::test
