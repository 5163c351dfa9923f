#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;
class Transform;
class TweenSequence;

// A handle to a running tween; it reads as dead once the tween has completed or been killed.
// Tweens start on the next tween pass, so settings chained right after creation all apply:
//   Tween::Move(transform, target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
// The default ease is OutQuad (Linear for shakes, punches and sequences). A tween with a target (a game
// object or component) dies silently, without callbacks, when its target is destroyed.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    bool IsActive() const { return Core() != nullptr; }
    bool IsPlaying() const { return IsActive() && !Core()->paused; }
    float Duration() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);  // -1: for ever
    Tween& SetUpdate(bool unscaledTime);       // true: runs on regardless of the time scale
    Tween& SetRelative(bool relative = true);  // the end value is an offset from the start value
    Tween& SetTarget(Object* target);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);  // after each loop
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);  // whenever it ends, completed or killed (not when its target died)
    Tween& Pause();
    Tween& Play();
    // Ends the tween; with complete, it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // ---- transforms (the target is the transform's game object) ----
    static Tween Move(Transform& t, Vec2 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, Vec2 to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween Scale(Transform& t, Vec2 to, float duration);
    static Tween Scale(Transform& t, float to, float duration);
    static Tween ScaleX(Transform& t, float to, float duration);
    static Tween ScaleY(Transform& t, float to, float duration);
    static Tween Rotate(Transform& t, float degrees, float duration);
    static Tween LocalRotate(Transform& t, float degrees, float duration);
    // Shakes the local position and brings it back where it was.
    static Tween ShakePosition(Transform& t, float duration, Vec2 strength = {1, 1}, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween PunchPosition(Transform& t, Vec2 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& t, float degrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    // From the current position through `points` (world, or local with `local`).
    static Tween Path(Transform& t, std::span<const Vec2> points, float duration,
                      PathType type = PathType::Linear, bool local = false, int resolution = 10);

    // ---- anything with a getter and a setter (renderers and the interface wrap these) ----
    // The value's type (float, int, Vec2 or Color) is the getter's return type: an int getter counts in whole
    // numbers even when `end` is written 74.f, a float getter glides even when it is written 1.
    template <typename Get, typename Set, typename End>
    requires std::invocable<Get>
    static Tween To(Get get, Set set, End end, float duration) {
        using T = std::decay_t<std::invoke_result_t<Get>>;
        return ToValue(std::function<T()>(std::move(get)), std::function<void(T)>(std::move(set)),
                       static_cast<T>(end), duration);
    }
    static Tween Fade(Object* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                      float endAlpha, float duration);
    static Tween ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                         Color end, float duration);
    static Tween Shake(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                       float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
    static Tween Punch(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch,
                       float duration, int vibrato = 10, float elasticity = 1);
    static Tween Punch(Object* target, std::function<float()> get, std::function<void(float)> set,
                       float punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween Path(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                      std::span<const Vec2> points, float duration, PathType type = PathType::Linear,
                      int resolution = 10);

    static TweenSequence Sequence();

    // Kills every tween whose target is `target` (with complete, completing them first); returns how many.
    static int KillTweensOf(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Ends every tween without any callback; for tests and shutdown.
    static void Reset();
    static bool IsTweening(const Object* target);
    static size_t ActiveCount();
    // Adds the frame hook now (it is added on first use anyway) and warms the pool.
    static void Init(size_t poolSize = 64);

protected:
    friend class TweenSequence;
    explicit Tween(TweenCore* core) : _core(core), _generation(core ? core->generation : 0) {}
    TweenCore* Core() const {
        return _core && _core->generation == _generation && _core->live() ? _core : nullptr;
    }
    static Tween Make(TweenCore::Plug plug, float duration, Object* target);
    template <typename T>
    static Tween ToValue(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    template <typename M, typename V>
    Tween& Assign(M TweenCore::*field, V&& value);

private:
    TweenCore* _core = nullptr;
    uint32_t _generation = 0;
};

}  // namespace engine
