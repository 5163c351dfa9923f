#pragma once
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/WavePath.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// One pooled tween: its settings, what it drives, and where it has got to. Game code holds a Tween handle,
// never a TweenCore; the TweenManager owns every core and reuses them.
class TweenCore {
public:
    using Callback = std::function<void()>;

    template <typename T>
    struct Value {
        std::function<T()> get;
        std::function<void(T)> set;
        T to{}, from{}, end{};
    };
    // Shakes and punches: a rest value plus the wave's offsets.
    struct Offset {
        std::function<Vec2()> get;
        std::function<void(Vec2)> set;
        Vec2 rest{};
    };
    struct Route {
        std::function<Vec2()> get;
        std::function<void(Vec2)> set;
        PathType type = PathType::Linear;
        int resolution = 10;
    };
    struct Timeline {};
    using Plug = std::variant<std::monostate, Value<float>, Value<int>, Value<Vec2>, Value<Color>, Offset,
                              Route, Timeline>;

    // A sequence's child tween or callback at a time on its timeline.
    struct Entry {
        float at = 0;
        TweenCore* child = nullptr;
        Callback callback;
        bool fired = false;
    };
    enum class State : uint8_t { Free, Live, Dead };

    // ---- settings, written through the handle before the tween starts ----
    float duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false, relative = false, paused = false;
    Handle<Object> target;
    bool hasTarget = false;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    Plug plug;
    WavePath wave;
    PathCurve path;
    std::vector<Entry> entries;
    float lastAppendAt = 0;
    TweenCore* parent = nullptr;

    // ---- life ----
    uint32_t generation = 1;
    State state = State::Free;

    bool live() const { return state == State::Live; }
    bool TargetLost() const { return hasTarget && !target.get(); }
    bool started() const { return _started; }
    bool isSequence() const { return std::holds_alternative<Timeline>(plug); }
    // Length on a parent timeline: the delay plus every loop (one loop when it would run for ever).
    float Span() const { return delay + duration * static_cast<float>(loops < 0 ? 1 : loops); }

    // Moves on by dt (after the delay), applies the value and runs the callbacks; ends itself when done.
    void Advance(float dt);
    // Jumps to the end, completing (callbacks included), and ends.
    void Complete();
    // Ends now; no callback at all when silent (the target is gone), else OnKill.
    void Kill(bool silent);
    // Back to the defaults for reuse; keeps buffer capacity and bumps the generation.
    void Clear();

private:
    void Begin();
    void SeekTo(float now);
    void Apply(float progress, bool forward);
    void SeekChildren(float local, bool forward);
    void RewindChildren();
    void Finish();
    // Child of a sequence: placed at `local` seconds after its start on the parent's timeline.
    void SeekAsChild(float local);

    bool _started = false, _finished = false;
    float _waited = 0, _position = 0;
    int _loop = 0;
};

}  // namespace engine
