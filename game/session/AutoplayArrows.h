#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "game/session/AutoplaySight.h"

namespace game {

// The arrows the archers in view are still to loose, flown along one path the planner weighs: an archer drawing
// now looses when its draw ends; one waiting looses its draw's time after the path first brings the hero onto its
// line. So a jump that hangs him in an archer's line with his double jump spent is seen to end on the arrow. A
// path's arrows are a small value it carries from step to step.
class AutoplayArrows {
public:
    static constexpr size_t kMost = 8;  // archers followed at once; more in view are not looked at
    // Room left around an arrow, as around a shot in flight: the loose comes within a frame of when it is foreseen.
    static constexpr float kMargin = 0.15f;

    AutoplayArrows() = default;
    // The archers of the sight at these indices.
    AutoplayArrows(const AutoplaySight& sight, std::span<const uint16_t> archers);

    // What the path loses at `t` seconds from now with the hero's body at `body`: an arrow met, once each.
    float Meet(const AutoplaySight& sight, const engine::Rect& body, float t);

private:
    static bool OnLine(const AutoplaySight::Archer& archer, const engine::Rect& body);

    std::array<uint16_t, kMost> _archer{};
    std::array<float, kMost> _looses{};  // when each arrow leaves, seconds from now; below 0: not yet drawn
    uint8_t _met = 0;                    // one bit per archer
    uint8_t _count = 0;
};

}  // namespace game
