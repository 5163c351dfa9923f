#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace game {

// The bot's way through the tutorial, with taps only, as a new player goes: while the tutorial's pointer lifts a
// control it taps that control and nothing else; while a jump lesson waits it jumps, and jumps again in the air.
class AutoplayTutorial {
public:
    static constexpr int kFinger = 11;
    static constexpr int kTapGap = 30;  // frames between taps: each lands on what the last one brought

    // Looks and taps for the coming frame; true when the tutorial has the bot's attention this frame.
    bool BeforeFrame();
    // The middle of the control the pointer lifts now, if it takes a press.
    static std::optional<engine::Vec2> PointedAt();

private:
    bool TapDoubleJump();
    void Press(engine::Vec2 at);

    std::optional<engine::Vec2> _touchAt;
    int _wait = 0;
};

}  // namespace game
