/*
 * Charges one planned path for the arrows it would meet: the constructor copies each archer's
 * loose time, then Meet, stepped with rising t, fills in the waiting ones and flies each arrow
 * straight.
 */
#include "game/session/AutoplayArrows.h"

#include <algorithm>

#include "game/session/AutoplayPlanner.h"

namespace game {

namespace {

constexpr float kSightSkin = 0.05f;  // the planner's body is this much smaller than the one the archer sees

}  // namespace

AutoplayArrows::AutoplayArrows(const AutoplaySight& s, std::span<const uint16_t> archers)
    : _count(static_cast<uint8_t>(std::min(archers.size(), kMost))) {
    for (size_t i = 0; i < _count; ++i) {
        _archer[i] = archers[i];
        _looses[i] = s.archers[archers[i]].loosesIn;
    }
}

bool AutoplayArrows::OnLine(const AutoplaySight::Archer& a, const engine::Rect& body) {
    float y = a.shotPoint.y;
    // The line runs only leftward from the shot point, as far as `range`.
    return body.y - kSightSkin <= y && body.y + body.h + kSightSkin >= y &&
           body.x - kSightSkin <= a.shotPoint.x && body.x + body.w + kSightSkin >= a.shotPoint.x - a.range;
}

float AutoplayArrows::Meet(const AutoplaySight& s, const engine::Rect& body, float t) {
    float score = 0;
    for (size_t i = 0; i < _count; ++i) {
        const AutoplaySight::Archer& a = s.archers[_archer[i]];
        // Set once and kept even if the body leaves the line: first on it at 0.5 with a draw of
        // 0.4, the arrow leaves at 0.9.
        if (_looses[i] < 0 && OnLine(a, body)) _looses[i] = t + a.draw;
        // A ninth archer's bit would be cast to 0, so kMost must not outgrow `_met`.
        const uint8_t bit = static_cast<uint8_t>(1u << i);
        if ((_met & bit) || _looses[i] < 0 || t < _looses[i]) continue;
        engine::Vec2 at = a.shotPoint + a.arrowVelocity * (t - _looses[i]);
        engine::Vec2 half = a.arrowSize / 2 + engine::Vec2{kMargin, kMargin};
        if (!body.Overlaps({at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y})) continue;
        _met |= bit;
        score -= AutoplayPlanner::kShotCost;
    }
    return score;
}

}  // namespace game
