#pragma once
#include <array>
#include <cstddef>

namespace GameScripts {

// What the player asks of the hero in one frame, built once before any component updates from the touches,
// the keys, the game controller and the presses of the on-screen buttons (the bot's and a replay's come
// through the same devices and buttons). The motion code and the skill system read it; nobody changes it.
struct HeroCommand {
    // The three action buttons: base attack, first skill, second skill.
    static constexpr size_t kActions = 3;

    bool jumpPressed = false;  // held: a finger off the interface, or the jump key or button
    bool jumpBegan = false;    // a new jump press this frame
    std::array<bool, kActions> actions{};  // pressed this frame
    bool back = false;         // the Back key went down this frame
};

}  // namespace GameScripts
