#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "game/progress/TouchButtonSize.h"

namespace engine {
class ContentFile;
}

namespace GameScripts {

// Where the run's touch controls go for the player's chosen hand and button size: how much the action
// buttons are scaled, which side of the screen they hang on, and the part of the screen in which a tap off
// the controls jumps. Authored in content/ui/touch_layout.json; the choices come from the stored settings.
struct TouchLayout {
    std::array<float, kTouchButtonSizeCount> buttonScales{0.8f, 1.f, 1.25f};
    // Shares of the screen's width, from its left edge, where a jump tap may land (both ends included).
    engine::Vec2 rightHandedJump{0, 1};
    engine::Vec2 leftHandedJump{0.5f, 1};
    // Reference pixels from the left edge of the in-run display that the hero keeps clear of in the
    // left-handed layout (at medium buttons, scaled with the size), so that the buttons in the lower left do
    // not cover him.
    float leftHandedClearance = 390;

    // The authored layout, read on first use.
    static const TouchLayout& Current();
    // Reads `path` (relative to the content folder) over the defaults; a bad field is logged and keeps its
    // default.
    static TouchLayout Load(const std::string& path = "ui/touch_layout.json");
    void Read(engine::ContentFile& file);

    static bool LeftHanded();
    static float ButtonScale();
    // The clearance of the chosen layout (0 when right-handed).
    static float HeroClearance();
    // The screen area (screen pixels, from the top left) in which a tap that is on no control jumps.
    static engine::Rect JumpRect();
    static bool IsJumpPoint(engine::Vec2 screenPos) { return JumpRect().Contains(screenPos); }
};

}  // namespace GameScripts
