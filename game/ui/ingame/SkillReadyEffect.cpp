/*
 * Draws the ready state of a skill button from a few stored times instead of a list of particles.
 * Play, Stop and Clear only record the clock, and ForEachSpark derives from it which sparks exist
 * now and how old they are. Draw and aliveCount share that walk, so the count matches what is
 * drawn. The glow and mark need playing to be on, whereas sparks outlast a Stop.
 */
#include "game/ui/ingame/SkillReadyEffect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"

namespace GameScripts {

using engine::Time;
using engine::Vec2;

namespace {

// A repeatable pseudo-random 0..1 per spark, so a spark keeps its place from frame to frame.
float Hash(long long k, unsigned salt) {
    auto x = static_cast<unsigned>(k) * 2654435761u ^ salt * 40503u;
    x ^= x >> 13, x *= 0x5bd1e995u, x ^= x >> 15;
    return static_cast<float>(x & 0xFFFF) / 65535.f;
}

}  // namespace

void SkillReadyEffect::Play() {
    // A repeated Play is ignored, so calling it while already playing neither drops sparks nor
    // restarts the pulse.
    if (_playing) return;
    _playing = true;
    _playFrom = Time::unscaledTime;
}

void SkillReadyEffect::Stop() {
    if (!_playing) return;
    _playing = false;
    _stopAt = Time::unscaledTime;
}

void SkillReadyEffect::Clear() {
    // Playing is left as it was: a playing effect goes on to bear new sparks after this moment.
    _clearedAt = Time::unscaledTime;
}

// Spark k is born at k * kSparkInterval on the clock, and `f` gets k and its age from 0 to 1.
// Playing since 0 with now = 1.95, `from` is 1.05, so first = 10 and last = 17: eight sparks, the
// oldest at age 0.94 and the newest at 0.09.
template <typename F>
void SkillReadyEffect::ForEachSpark(double now, F&& f) const {
    // After Stop the end stays fixed while `from` moves on with the clock, so the range runs empty
    // within kSparkLife.
    double end = _playing ? now : _stopAt;
    double from = std::max({_playFrom, _clearedAt, now - kSparkLife});
    // Births after `from` (half-open), so nothing shows before the first Play.
    auto first = static_cast<long long>(std::floor(from / kSparkInterval)) + 1;
    auto last = static_cast<long long>(std::floor(end / kSparkInterval));
    for (long long k = first; k <= last; ++k) {
        double born = static_cast<double>(k) * kSparkInterval;
        f(k, static_cast<float>((now - born) / kSparkLife));
    }
}

int SkillReadyEffect::aliveCount() const {
    int n = 0;
    ForEachSpark(Time::unscaledTime, [&n](long long, float) { ++n; });
    return n;
}

bool SkillReadyEffect::isMarkShowing() const {
    return marked && _playing && _clearedAt < Time::unscaledTime;
}

// A ring drawn dark under light, and a diamond on the rim at the upper right.
void SkillReadyEffect::DrawMark(engine::Canvas& canvas, const engine::UIDrawContext& context, Vec2 c,
                                float r) const {
    canvas.StrokeEllipse(c, {r * 1.02f, r * 1.02f}, r * 0.16f, context.Apply(markEdge));
    canvas.StrokeEllipse(c, {r * 1.02f, r * 1.02f}, r * 0.08f, context.Apply(markFill));
    const Vec2 at = c + Vec2{r * 0.72f, -r * 0.72f};
    // The larger edge diamond goes first, so the smaller fill leaves it visible as a border.
    for (auto [half, colour] : {std::pair{r * 0.3f, markEdge}, std::pair{r * 0.2f, markFill}}) {
        const std::array<Vec2, 4> diamond{at + Vec2{0, -half}, at + Vec2{half, 0}, at + Vec2{0, half},
                                          at + Vec2{-half, 0}};
        canvas.FillConvex(diamond, context.Apply(colour));
    }
}

void SkillReadyEffect::Draw(const engine::UIDrawContext& context, const engine::Rect& rect, Vec2) {
    engine::Canvas& canvas = *context.canvas;
    const Vec2 c{rect.x + rect.w / 2 + context.offset.x, rect.y + rect.h / 2 + context.offset.y};
    const float r = std::min(rect.w, rect.h) / 2;
    const double now = Time::unscaledTime;
    if (isMarkShowing()) DrawMark(canvas, context, c, r);
    if (_playing && _clearedAt < now) {
        // Swings between 0 and 1 about every 1.26 seconds, moving the glow's radius between 1.04
        // and 1.09 r.
        float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(now - _playFrom) * 5.f);
        float glow = r * (1.04f + 0.05f * pulse);
        canvas.StrokeEllipse(c, {glow, glow}, r * 0.14f,
                             context.Apply(color.WithAlpha(color.a * (0.2f + 0.2f * pulse))));
        canvas.StrokeEllipse(c, {glow, glow}, r * 0.05f,
                             context.Apply(color.WithAlpha(color.a * (0.55f + 0.35f * pulse))));
    }
    // Outside the playing check, so sparks already in the air are still drawn after Stop.
    ForEachSpark(now, [&](long long k, float age) {
        float angle = Hash(k, 1) * 2 * engine::Mathf::PI;
        float dist = r * (0.96f + 0.32f * age);
        Vec2 dir{std::cos(angle), std::sin(angle)};
        // Canvas y grows downward, so the negative term lifts the spark as it ages.
        Vec2 at = c + dir * dist + Vec2{0, -r * 0.18f * age};
        float size = r * (0.07f + 0.06f * Hash(k, 2)) * (1 - age * 0.7f);
        canvas.FillCircle(at, size, context.Apply(color.WithAlpha(color.a * (1 - age))));
    });
}

}  // namespace GameScripts
