#include "game/session/AutoplayArrows.h"

#include <algorithm>

#include "game/session/AutoplayPlanner.h"

namespace game {

namespace {

constexpr float kSightSkin = 0.05f;  // the planner's body is this much smaller than the one the archer sees

}  // namespace

AutoplayArrows::AutoplayArrows(const AutoplaySight& s) : _count(std::min(s.archers.size(), kMost)) {
    for (size_t i = 0; i < _count; ++i) _looses[i] = s.archers[i].loosesIn;
}

bool AutoplayArrows::OnLine(const AutoplaySight::Archer& a, const engine::Rect& body) {
    float y = a.shotPoint.y;
    return body.y - kSightSkin <= y && body.y + body.h + kSightSkin >= y &&
           body.x - kSightSkin <= a.shotPoint.x && body.x + body.w + kSightSkin >= a.shotPoint.x - a.range;
}

float AutoplayArrows::Meet(const AutoplaySight& s, const engine::Rect& body, float t) {
    float score = 0;
    for (size_t i = 0; i < _count; ++i) {
        const AutoplaySight::Archer& a = s.archers[i];
        if (_looses[i] < 0 && OnLine(a, body)) _looses[i] = t + a.draw;
        if (_met[i] || _looses[i] < 0 || t < _looses[i]) continue;
        engine::Vec2 at = a.shotPoint + a.arrowVelocity * (t - _looses[i]);
        engine::Vec2 half = a.arrowSize / 2 + engine::Vec2{kMargin, kMargin};
        if (!body.Overlaps({at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y})) continue;
        _met[i] = true;
        score -= AutoplayPlanner::kShotCost;
    }
    return score;
}

}  // namespace game
