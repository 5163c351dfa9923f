/*
 * Creates tweens and changes their settings through a light handle. The factories pack a getter
 * and a setter into a plug, and Make puts it in a core spawned by TweenManager; the start value is
 * not read here but when the core begins. Each setting goes through Core(), which gives null once
 * the generation has moved on or the core is no longer live, so calls on a finished or empty
 * handle do nothing. The functions for all tweens pass straight on to the manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

namespace {

using Vec2Get = std::function<Vec2()>;
using Vec2Set = std::function<void(Vec2)>;

// The axis setters keep the other axis as it is now, so two axis tweens can run side by side.
Vec2 WithX(Vec2 v, float x) {
    return {x, v.y};
}
Vec2 WithY(Vec2 v, float y) {
    return {v.x, y};
}

// Factories that take functions call this before Make, so a missing one costs no core. They then
// return an empty handle, on which chained settings have no effect.
bool Usable(bool ok) {
    if (!ok) Log::Error("Tween: a getter and a setter are needed");
    return ok;
}

}  // namespace

// ---- handle ----

float Tween::Duration() const {
    // The length of one loop, without the delay or the number of loops; 0 for a dead handle.
    return Core() ? Core()->duration : 0.f;
}

template <typename M, typename V>
Tween& Tween::Assign(M TweenCore::*field, V&& value) {
    // The value is moved only into a live core. Each callback has a single slot, so setting it
    // again replaces the earlier one.
    if (TweenCore* c = Core()) c->*field = std::forward<V>(value);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Assign(&TweenCore::ease, ease);
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    return Assign(&TweenCore::unscaled, unscaledTime);
}
// Begin reads this flag when it works out the end value, so changing it after the tween has
// started does not move the end.
Tween& Tween::SetRelative(bool relative) {
    return Assign(&TweenCore::relative, relative);
}
Tween& Tween::OnStart(Callback callback) {
    return Assign(&TweenCore::onStart, std::move(callback));
}
Tween& Tween::OnUpdate(Callback callback) {
    return Assign(&TweenCore::onUpdate, std::move(callback));
}
Tween& Tween::OnStepComplete(Callback callback) {
    return Assign(&TweenCore::onStepComplete, std::move(callback));
}
Tween& Tween::OnComplete(Callback callback) {
    return Assign(&TweenCore::onComplete, std::move(callback));
}
Tween& Tween::OnKill(Callback callback) {
    return Assign(&TweenCore::onKill, std::move(callback));
}
// Sets a flag and nothing else. TweenCore::Advance does not test it, so skipping paused tweens is
// up to its caller, and Kill and Complete work on a paused tween too.
Tween& Tween::Pause() {
    return Assign(&TweenCore::paused, true);
}
Tween& Tween::Play() {
    return Assign(&TweenCore::paused, false);
}

// The delay is waited out once, before the first loop, and not between loops. Negative values
// count as 0.
Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = Core()) c->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenCore* c = Core()) {
        // SetLoops(0) plays once and SetLoops(-5) is stored as -1, for ever. A tween of zero
        // duration plays a single time whatever is set here, because SeekTo treats it as instant.
        c->loops = count < 0 ? -1 : std::max(1, count);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenCore* c = Core()) {
        c->target = target;
        // Remembers that a target was given, which target alone can't tell once the object is
        // gone. Passing null takes the tween off its target.
        c->hasTarget = target != nullptr;
    }
    return *this;
}

void Tween::Kill(bool complete) {
    TweenCore* c = Core();
    if (!c || c->parent) return;  // a sequence's part ends with the sequence
    // Completing comes first because a killed core no longer seeks. A tween that completes
    // normally has already killed itself in Finish, and the Kill below then returns at its live()
    // check, so onKill runs once.
    if (complete) c->Complete();
    c->Kill(false);
}

// ---- making ----

Tween Tween::Make(TweenCore::Plug plug, float duration, Object* target) {
    TweenCore* c = TweenManager::Get().Spawn();
    c->plug = std::move(plug);
    // A negative duration becomes 0, which makes the tween jump to its end on its first seek.
    c->duration = std::max(0.f, duration);
    return Tween(c).SetTarget(target);
}

// The lambdas hold a raw pointer to the transform for as long as the tween lives. Passing its game
// object as the target is what ties the tween's life to that object, so a new transform tween must
// pass it too.
Tween Tween::Move(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return Make(TweenCore::Value<Vec2>{[p] { return p->position(); }, [p](Vec2 v) { p->SetPosition(v); }, to},
                duration, p->gameObject());
}

Tween Tween::MoveX(Transform& t, float to, float duration) {
    Transform* p = &t;
    return Make(TweenCore::Value<float>{[p] { return p->position().x; },
                                        [p](float x) { p->SetPosition(WithX(p->position(), x)); }, to},
                duration, p->gameObject());
}

Tween Tween::MoveY(Transform& t, float to, float duration) {
    Transform* p = &t;
    return Make(TweenCore::Value<float>{[p] { return p->position().y; },
                                        [p](float y) { p->SetPosition(WithY(p->position(), y)); }, to},
                duration, p->gameObject());
}

Tween Tween::LocalMove(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return Make(TweenCore::Value<Vec2>{[p] { return p->localPosition(); },
                                       [p](Vec2 v) { p->SetLocalPosition(v); }, to},
                duration, p->gameObject());
}

Tween Tween::LocalMoveX(Transform& t, float to, float duration) {
    Transform* p = &t;
    return Make(
        TweenCore::Value<float>{[p] { return p->localPosition().x; },
                                [p](float x) { p->SetLocalPosition(WithX(p->localPosition(), x)); }, to},
        duration, p->gameObject());
}

Tween Tween::LocalMoveY(Transform& t, float to, float duration) {
    Transform* p = &t;
    return Make(
        TweenCore::Value<float>{[p] { return p->localPosition().y; },
                                [p](float y) { p->SetLocalPosition(WithY(p->localPosition(), y)); }, to},
        duration, p->gameObject());
}

// Writes both axes on each step, so it overwrites a ScaleX or ScaleY running on the same
// transform; the one applied last wins.
Tween Tween::Scale(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return Make(
        TweenCore::Value<Vec2>{[p] { return p->localScale(); }, [p](Vec2 v) { p->SetLocalScale(v); }, to},
        duration, p->gameObject());
}

// Each axis travels from its own start: scale (1,3) going to 2 is (1.5,2.5) at eased progress 0.5.
Tween Tween::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vec2{to, to}, duration);
}

Tween Tween::ScaleX(Transform& t, float to, float duration) {
    Transform* p = &t;
    return Make(TweenCore::Value<float>{[p] { return p->localScale().x; },
                                        [p](float x) { p->SetLocalScale(WithX(p->localScale(), x)); }, to},
                duration, p->gameObject());
}

Tween Tween::ScaleY(Transform& t, float to, float duration) {
    Transform* p = &t;
    return Make(TweenCore::Value<float>{[p] { return p->localScale().y; },
                                        [p](float y) { p->SetLocalScale(WithY(p->localScale(), y)); }, to},
                duration, p->gameObject());
}

// Angles are mixed as plain numbers, with no search for the shorter way round: from 350 to 10 the
// halfway value is 180. To turn 20 degrees onward from 350, use a relative tween, which ends at
// 370.
Tween Tween::Rotate(Transform& t, float degrees, float duration) {
    Transform* p = &t;
    return Make(
        TweenCore::Value<float>{[p] { return p->rotation(); }, [p](float d) { p->SetRotation(d); }, degrees},
        duration, p->gameObject());
}

Tween Tween::LocalRotate(Transform& t, float degrees, float duration) {
    Transform* p = &t;
    return Make(TweenCore::Value<float>{[p] { return p->localRotation(); },
                                        [p](float d) { p->SetLocalRotation(d); }, degrees},
                duration, p->gameObject());
}

Tween Tween::ShakePosition(Transform& t, float duration, Vec2 strength, int vibrato, float randomness,
                           bool fadeOut) {
    // The rest position is read when the shake begins, and each step writes rest plus offset.
    // Steps therefore don't add up to a drift, but another tween on the local position would be
    // overwritten.
    Transform* p = &t;
    return Shake(
        p->gameObject(), [p] { return p->localPosition(); }, [p](Vec2 v) { p->SetLocalPosition(v); },
        duration, strength, vibrato, randomness, fadeOut);
}

Tween Tween::PunchPosition(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return Punch(
        p->gameObject(), [p] { return p->localPosition(); }, [p](Vec2 v) { p->SetLocalPosition(v); }, punch,
        duration, vibrato, elasticity);
}

Tween Tween::PunchScale(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
    // The wave's offset is added to the resting scale, not multiplied by it: an offset of 0.2 on a
    // scale of 2 gives 2.2.
    Transform* p = &t;
    return Punch(
        p->gameObject(), [p] { return p->localScale(); }, [p](Vec2 v) { p->SetLocalScale(v); }, punch,
        duration, vibrato, elasticity);
}

Tween Tween::PunchRotation(Transform& t, float degrees, float duration, int vibrato, float elasticity) {
    // The angle travels in x of a Vec2 with y at 0, so that rotation can share the two-axis wave.
    Transform* p = &t;
    return Punch(p->gameObject(), Vec2Get([p] {
                     return Vec2{p->localRotation(), 0};
                 }),
                 Vec2Set([p](Vec2 v) { p->SetLocalRotation(v.x); }), Vec2{degrees, 0}, duration, vibrato,
                 elasticity);
}

Tween Tween::Path(Transform& t, std::span<const Vec2> points, float duration, PathType type, bool local,
                  int resolution) {
    Transform* p = &t;
    // The flag picks the space of both the getter and the setter, and the points must be given in
    // that same space because the start position is joined to them.
    if (local)
        return Path(
            p->gameObject(), [p] { return p->localPosition(); }, [p](Vec2 v) { p->SetLocalPosition(v); },
            points, duration, type, resolution);
    return Path(
        p->gameObject(), [p] { return p->position(); }, [p](Vec2 v) { p->SetPosition(v); }, points, duration,
        type, resolution);
}

template <typename T>
Tween Tween::ToValue(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    if (!Usable(get && set)) return {};
    // No target is set, so the tween is tied to no object's life unless the caller adds SetTarget.
    return Make(TweenCore::Value<T>{std::move(get), std::move(set), end}, duration, nullptr);
}
// The template body lives in this file while Tween::To calls it from the header, so each value
// type needs an instantiation here. A further type would fail to link without one.
template Tween Tween::ToValue(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::ToValue(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::ToValue(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::ToValue(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tween::Fade(Object* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                  float endAlpha, float duration) {
    // If a function is missing, ToValue returns an empty handle and SetTarget passes it through
    // unchanged.
    return ToValue(std::move(getAlpha), std::move(setAlpha), endAlpha, duration).SetTarget(target);
}

Tween Tween::ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                     float duration) {
    return ToValue(std::move(get), std::move(set), end, duration).SetTarget(target);
}

Tween Tween::Shake(Object* target, Vec2Get get, Vec2Set set, float duration, Vec2 strength, int vibrato,
                   float randomness, bool fadeOut) {
    if (!Usable(get && set)) return {};
    // Eased progress is what looks up the wave, so Linear plays it at an even pace; another ease
    // would stretch some swings and squeeze others.
    Tween t = Make(TweenCore::Offset{std::move(get), std::move(set)}, duration, target).SetEase(Ease::Linear);
    t._core->wave.BuildShake(duration, strength, vibrato, randomness, fadeOut);
    return t;
}

Tween Tween::Punch(Object* target, Vec2Get get, Vec2Set set, Vec2 punch, float duration, int vibrato,
                   float elasticity) {
    if (!Usable(get && set)) return {};
    Tween t = Make(TweenCore::Offset{std::move(get), std::move(set)}, duration, target).SetEase(Ease::Linear);
    t._core->wave.BuildPunch(duration, punch, vibrato, elasticity);
    return t;
}

Tween Tween::Punch(Object* target, std::function<float()> get, std::function<void(float)> set, float punch,
                   float duration, int vibrato, float elasticity) {
    // This has to be tested before wrapping: a lambda around an empty function makes a non-empty
    // Vec2Get, which would pass the check in the other overload and throw when called.
    if (!Usable(get && set)) return {};
    return Punch(target, Vec2Get([get = std::move(get)] {
                     return Vec2{get(), 0};
                 }),
                 Vec2Set([set = std::move(set)](Vec2 v) { set(v.x); }), Vec2{punch, 0}, duration, vibrato,
                 elasticity);
}

Tween Tween::Path(Object* target, Vec2Get get, Vec2Set set, std::span<const Vec2> points, float duration,
                  PathType type, int resolution) {
    if (!Usable(get && set)) return {};
    Tween t = Make(TweenCore::Route{std::move(get), std::move(set), type, resolution}, duration, target);
    // The points are copied, so the caller's span may end right after this call. The curve is
    // built later, in Begin, once the start position and the relative flag are known.
    t._core->path.points().assign(points.begin(), points.end());
    return t;
}

TweenSequence Tween::Sequence() {
    TweenSequence s(Make(TweenCore::Timeline{}, 0, nullptr)._core);
    // Apply multiplies eased progress by the duration to get the time for the parts, so Linear
    // lets them run at their own speed.
    s.SetEase(Ease::Linear);
    return s;
}

// ---- all tweens ----

int Tween::KillTweensOf(const Object* target, bool complete) {
    return TweenManager::Get().KillTweensOf(target, complete);
}
int Tween::KillAll(bool complete) {
    return TweenManager::Get().KillAll(complete);
}
void Tween::Reset() {
    TweenManager::Get().Reset();
}
// Transform tweens carry the game object as their target, so ask with that object and not with the
// Transform.
bool Tween::IsTweening(const Object* target) {
    return TweenManager::Get().IsTweening(target);
}
size_t Tween::ActiveCount() {
    return TweenManager::Get().activeCount();
}

void Tween::Init(size_t poolSize) {
    TweenManager::Get().Reserve(poolSize);
    TweenManager::Get().EnsureHook();
}

}  // namespace engine
