/*
 * Joins the targets into a jagged polyline and draws it as two strips, glow below core. The random
 * kink sizes live in _jitter, apart from the path: Regenerate rolls them, and BuildPath applies
 * them on each Draw to where the targets are now, so a bolt can follow moving objects without
 * flickering. Update must run each frame to advance the width and to record the last place of
 * followed objects.
 */
#include "engine/render/LightningBolt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr int kMaxKinksPerLink = 64;

// Counts the pieces a link is cut into, so n pieces have n - 1 kinks between them. A link 1 long
// with segmentLength 0.3 gives 3; a shorter link or a segmentLength of 0 gives 1, a straight line.
int KinksBetween(Vec2 a, Vec2 b, float segmentLength) {
    const float length = (b - a).Length();
    const int n = segmentLength > 0 ? static_cast<int>(length / segmentLength) : 0;
    return std::clamp(n, 1, kMaxKinksPerLink);
}

}  // namespace

void LightningBolt::AddTarget(Vec2 point) {
    if (_targets.empty()) widthOverTime.Restart();
    _targets.push_back({nullptr, {}, point});
    Regenerate();
}

void LightningBolt::AddTarget(const Handle<GameObject>& target, Vec2 offset) {
    if (_targets.empty()) widthOverTime.Restart();
    // With an empty handle the offset itself serves as a fixed world position.
    const Vec2 at = target ? target->transform().position() + offset : offset;
    _targets.push_back({target, offset, at});
    Regenerate();
}

void LightningBolt::Clear() {
    _targets.clear();
    _path.clear();
}

Vec2 LightningBolt::TargetPosition(int index) const {
    if (index < 0 || index >= targetCount()) return {};
    const Target& t = _targets[static_cast<size_t>(index)];
    const GameObject* go = t.follow.get();
    return go && go->activeInHierarchy() ? go->transform().position() + t.offset : t.point;
}

float LightningBolt::NextJitter() {
    // xorshift32: cheap, and the bolt's own.
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    // The low 24 bits run from 0 to 16777215; dividing by 8388607 gives 0 to about 2, and the
    // subtraction moves that to -1..1.
    return static_cast<float>(_seed & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.f;
}

void LightningBolt::Regenerate() {
    // Enough kinks for the links as they stand now; a link that stretches later spaces them out.
    size_t kinks = 0;
    for (int i = 1; i < targetCount(); ++i)
        kinks += static_cast<size_t>(KinksBetween(TargetPosition(i - 1), TargetPosition(i), segmentLength));
    _jitter.resize(kinks);
    for (float& j : _jitter) j = NextJitter();
}

void LightningBolt::Update() {
    for (Target& t : _targets)
        if (const GameObject* go = t.follow.get(); go && go->activeInHierarchy())
            t.point = go->transform().position() + t.offset;
    widthOverTime.Advance(Time::deltaTime);
    if (autoGen) Regenerate();
}

void LightningBolt::BuildPath() {
    _path.clear();
    if (_targets.empty()) return;
    size_t k = 0;
    _path.push_back(TargetPosition(0));
    for (int i = 1; i < targetCount(); ++i) {
        const Vec2 a = TargetPosition(i - 1), b = TargetPosition(i);
        const Vec2 d = b - a;
        const float length = d.Length();
        // Unit normal of the link. Targets in the same place have no direction, and the zero
        // vector avoids dividing by zero.
        const Vec2 side = length > 1e-5f ? Vec2{-d.y / length, d.x / length} : Vec2{};
        const int n = KinksBetween(a, b, segmentLength);
        for (int s = 1; s < n; ++s) {
            const float f = static_cast<float>(s) / static_cast<float>(n);
            // Kinks shrink towards the ends, so the bolt meets each target.
            const float reach = jaggedness * std::sqrt(std::sin(Mathf::PI * f));
            // k counts on across links in the order Regenerate summed them. Links that have grown
            // since may need more values than were rolled; those kinks stay on the straight line.
            const float j = k < _jitter.size() ? _jitter[k] : 0.f;
            ++k;
            _path.push_back(a + d * f + side * (reach * j));
        }
        _path.push_back(b);
    }
}

Rect LightningBolt::bounds() const {
    if (_targets.empty()) return {transform().position().x, transform().position().y, 0, 0};
    Vec2 lo = TargetPosition(0), hi = lo;
    for (int i = 1; i < targetCount(); ++i) {
        const Vec2 p = TargetPosition(i);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Leaves room for the largest kink plus the glow at its widest; the factor never drops below
    // 1, so a thin phase does not shrink the box.
    const float pad = jaggedness + glowWidth * std::max(widthOverTime.Peak(), 1.f);
    return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

void LightningBolt::DrawStrip(Canvas& canvas, float width, Color tint) {
    _strip.clear();
    for (Vec2 p : _path) _strip.push_back({p, width, tint});
    canvas.DrawStrip(_strip);
}

void LightningBolt::Draw(Canvas& canvas) {
    if (_targets.size() < 2) return;
    // Built before the width test, so path() is current even while the bolt has no width.
    BuildPath();
    const float scale = widthOverTime.Multiplier();
    if (scale <= 0) return;
    canvas.SetTint(canvas.tint() * EffectiveTint());
    DrawStrip(canvas, glowWidth * scale, glowColor);
    DrawStrip(canvas, coreWidth * scale, coreColor);
}

}  // namespace engine
