/*
 * Gives UI tests a fresh world, input state and event system, and a way to act out touches. A
 * helper injects a touch event and then runs a frame, so its effects can be checked as soon as it
 * returns. A gesture is Down, any number of Move calls, then Up with the same finger number.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIScreen.h"

namespace engine::test {

// Compares channel by channel, alpha included; a difference equal to tol still passes.
inline bool Near(Color a, Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}

inline std::string Show(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// A clean world with one canvas on a 1280×720 screen; pointers go through the input layer as touches.
class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        Input::Reset();
        EventSystem::Get().Reset();
        // The screen values are static and outlast a test, so they are set again here, before the
        // canvas is made.
        UIScreen::size = {1280, 720};
        UIScreen::safeArea = {};
        canvasObject = UIFactory::CreateCanvas("Canvas");
        canvas = canvasObject->GetComponent<UICanvas>();
    }
    void TearDown() override {
        World::Get().Reset();
        Input::Reset();
        EventSystem::Get().Reset();
    }
    // Input opens its frame before the world advances by a sixtieth of a second.
    static void Frame() {
        Input::BeginFrame();
        World::Get().Frame(1.f / 60.f);
    }
    static void Down(Vec2 p, int finger = 1) {
        Input::InjectTouchBegin(finger, p);
        Frame();
    }
    static void Move(Vec2 p, int finger = 1) {
        Input::InjectTouchMove(finger, p);
        Frame();
    }
    static void Up(Vec2 p, int finger = 1) {
        Input::InjectTouchEnd(finger, p);
        Frame();
        Frame();  // the ended touch retires
    }
    // Reads the rectangle as last laid out.
    static Vec2 Centre(const RectTransform* rt) {
        const Rect& r = rt->rect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    Transform* root() { return &canvasObject->transform(); }

    GameObject* canvasObject = nullptr;
    UICanvas* canvas = nullptr;
};

}  // namespace engine::test
