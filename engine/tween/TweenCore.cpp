/*
 * Runs one tween from its delay to its end. Advance waits out the delay, Begin reads the start
 * values, SeekTo turns a position into a loop and a progress, and Apply eases that and writes it
 * through the plug. A sequence's Apply seeks its children instead, which come back through SeekTo
 * with their own times. Callbacks can kill the tween at many points along the way, hence the
 * repeated live() checks.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

template <typename... F>
struct Visitor : F... {
    using F::operator()...;
};
// clang 14 has no deduction for aggregates yet.
template <typename... F>
Visitor(F...) -> Visitor<F...>;

Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Ints are rounded to the nearest: 0 to 5 at 0.5 is 2.5 and gives 3. The detour through double
// keeps b - a from overflowing.
template <typename T>
T Mix(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, int>)
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    else if constexpr (std::is_same_v<T, Color>)
        return Color::Lerp(a, b, t);
    else
        return a + (b - a) * t;
}

}  // namespace

void TweenCore::Advance(float dt) {
    if (!live()) return;
    if (!_started) {
        _waited += dt;
        if (_waited < delay) return;
        // Time beyond the delay is not lost: with a delay of 0.2 and 0.25 waited, the first seek
        // goes to 0.05.
        dt = _waited - delay;
        Begin();
        if (!live()) return;
    }
    SeekTo(_position + dt);
}

void TweenCore::Begin() {
    _started = true;
    std::visit(Visitor{
                   [](std::monostate) {},
                   [this](auto& v) requires requires { v.end;
}
{
    v.from = v.get();
    v.end = relative ? v.from + v.to : v.to;
}
, [](Offset& o) { o.rest = o.get(); },
    [this](Route& r) {
        Vec2 start = r.get();
        auto& pts = path.points();
        if (relative)
            for (auto& p : pts) p += start;
        // A path that already begins at the start position gets no second copy of it, which would
        // add a segment of zero length.
        if (pts.empty() || !(pts.front() == start)) pts.insert(pts.begin(), start);
        path.Build(pts, r.type, r.resolution);
    },
    [](Timeline) {},
}  // namespace engine
,
               plug);
if (onStart) onStart();
}

void TweenCore::SeekTo(float now) {
    bool instant = duration <= 0;
    bool forever = loops < 0 && !instant;
    int count = instant ? 1 : std::max(1, loops);
    float end =
        instant ? 0.f
                : (forever ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(count));
    float p = std::clamp(now, 0.f, end);
    bool done = !forever && p >= end;
    // With duration 2 and 3 loops, 5 is loop 2 at 0.5. At 6 the tween is done and stays in loop 2
    // at 1, not loop 3 at 0. An instant tween is done at once, so nothing is divided by zero.
    int loop = done ? count - 1 : static_cast<int>(std::floor(p / duration));
    float within = done ? 1.f : (p - static_cast<float>(loop) * duration) / duration;
    if (p < end) _finished = false;

    if (loop > _loop && isSequence()) {
        bool wasBackwards = loopType == LoopType::Yoyo && _loop % 2 == 1;
        Apply(wasBackwards ? 0.f : 1.f, !wasBackwards);  // the rest of the old loop
        RewindChildren();
    }
    // The last loop is not counted here; its step callback comes after the final Apply. Seeking
    // backwards makes this negative and runs none.
    int crossed = loop - _loop;
    _loop = loop;
    _position = p;
    for (int i = 0; i < crossed && live(); ++i)
        if (onStepComplete) onStepComplete();
    if (!live()) return;

    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(backwards ? 1.f - within : within, !backwards);
    if (!live()) return;
    if (onUpdate) onUpdate();
    if (!live() || !done || _finished) return;
    if (onStepComplete) onStepComplete();
    if (live()) Finish();
}

void TweenCore::Apply(float progress, bool forward) {
    float e = Easing::Evaluate(ease, progress);
    std::visit(Visitor{
                   [](std::monostate) {},
                   [e](auto& v) requires requires { v.end;
}
{ v.set(e >= 1 ? v.end : (e <= 0 ? v.from : Mix(v.from, v.end, e))); }
, [this, e](Offset& o) { o.set(o.rest + wave.At(e)); }, [this, e](Route& r) { r.set(path.At(e)); },
    [this, e, forward](Timeline) { SeekChildren(e * duration, forward); },
},
               plug);
}

void TweenCore::SeekChildren(float local, bool forward) {
    for (size_t i = 0; i < entries.size() && live(); ++i) {
        Entry& entry = entries[i];
        if (TweenCore* child = entry.child) {
            if (!child->live()) continue;
            if (child->TargetLost())
                child->Kill(true);
            else
                child->SeekAsChild(local - entry.at);
        } else if (forward && !entry.fired && local >= entry.at) {
            // Set before the call, so a callback that leads to another seek can't fire itself
            // again.
            entry.fired = true;
            if (entry.callback) entry.callback();
        }
    }
}

void TweenCore::SeekAsChild(float local) {
    if (local < delay) {
        if (_started && _position > 0) SeekTo(0);  // played back past its start
        return;
    }
    if (!_started) Begin();
    if (_finished && local >= Span()) return;
    if (live()) SeekTo(local - delay);
}

// Resets bookkeeping only. Children stay started, so the next loop reuses the start values read
// the first time.
void TweenCore::RewindChildren() {
    for (auto& entry : entries) {
        entry.fired = false;
        if (TweenCore* child = entry.child) {
            child->_finished = false;
            child->_position = 0;
            child->_loop = 0;
            child->RewindChildren();
        }
    }
}

void TweenCore::Finish() {
    bool first = !_finished;
    _finished = true;
    if (first && onComplete) onComplete();
    // A sequence's child stays alive after finishing, so that the next loop can play it again.
    if (!parent && live()) Kill(false);
}

void TweenCore::Complete() {
    if (!live()) return;
    if (!_started) Begin();
    if (!live()) return;
    // An endless tween ends with its current loop: position 5 with duration 2 gives 3 loops, and
    // the seek goes to 6.
    if (loops < 0) loops = (duration > 0 ? static_cast<int>(std::floor(_position / duration)) : 0) + 1;
    SeekTo(duration * static_cast<float>(std::max(1, loops)));
}

void TweenCore::Kill(bool silent) {
    if (!live()) return;
    // Marked dead before the children and onKill run, so a nested Kill returns at once and handles
    // already read as dead.
    state = State::Dead;
    ++generation;
    for (auto& entry : entries)
        if (entry.child) entry.child->Kill(silent);
    if (!silent && onKill) onKill();
}

void TweenCore::Clear() {
    duration = delay = 0;
    ease = Ease::OutQuad;
    loops = 1;
    loopType = LoopType::Restart;
    unscaled = relative = paused = false;
    target.Reset();
    hasTarget = false;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    plug = std::monostate{};
    path.Clear();
    entries.clear();
    lastAppendAt = 0;
    parent = nullptr;
    // Raised again so that handles to the old tween stay dead when the core is reused.
    ++generation;
    state = State::Free;
    _started = _finished = false;
    _waited = _position = 0;
    _loop = 0;
}

}  // namespace engine
