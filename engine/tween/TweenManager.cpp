/*
 * Runs pooled tweens frame by frame. Spawn moves a core from the free stack to the active list,
 * Update advances what is listed, and Compact then drops dead and adopted cores. An adopted child
 * goes back to the pool only along with its sequence, whose entries still point at it. The raw
 * pointers in both lists stay valid as they grow, because _all owns each core separately.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/ProcessResets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

TweenManager::TweenManager() { ProcessResets::Add([] { Get().Reset(); }); }

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

void TweenManager::EnsureHook() {
    if (_hooked) return;
    _hooked = true;
    World::Get().AddHook(Phase::Tween, [](float) { Get().Update(); });
}

void TweenManager::Reserve(size_t count) {
    while (_all.size() < count) {
        _all.push_back(std::make_unique<TweenCore>());
        _free.push_back(_all.back().get());
    }
    _active.reserve(_all.size());
}

TweenCore* TweenManager::Spawn() {
    EnsureHook();
    // Grows by half, but by at least 16: an empty pool becomes 16, then 32, 48 and 72.
    if (_free.empty()) Reserve(_all.size() + std::max<size_t>(16, _all.size() / 2));
    TweenCore* core = _free.back();
    _free.pop_back();
    core->state = TweenCore::State::Live;
    _active.push_back(core);
    return core;
}

void TweenManager::Adopt(TweenCore* sequence, TweenCore* child) {
    child->parent = sequence;
}

template <typename F>
int TweenManager::ForEachLive(F&& f) const {
    // Only tweens that were there before: completions may start new ones.
    int n = 0;
    size_t count = _active.size();
    // Indexed because a callback may spawn a tween and reallocate the list.
    for (size_t i = 0; i < count; ++i)
        if (TweenCore* c = _active[i]; c->live() && !c->parent && f(c)) ++n;
    return n;
}

void TweenManager::Update() {
    // Tweens made by callbacks during this pass start on the next frame.
    size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = _active[i];
        if (!c->live() || c->parent || c->paused) continue;
        // Checked before advancing, so that no value is written to a target that is gone.
        if (c->TargetLost()) {
            c->Kill(true);
            continue;
        }
        c->Advance(c->unscaled ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    Compact();
}

void TweenManager::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < _active.size(); ++r) {
        TweenCore* c = _active[r];
        // A live child is dropped from the list without being recycled, as its sequence still
        // drives it.
        if (c->live() && !c->parent)
            _active[w++] = c;
        else if (c->state == TweenCore::State::Dead && !c->parent)
            Recycle(c);
    }
    _active.resize(w);
}

void TweenManager::Recycle(TweenCore* core) {
    // The Free check keeps a child from entering the free list twice.
    for (auto& entry : core->entries)
        if (entry.child && entry.child->state != TweenCore::State::Free) Recycle(entry.child);
    core->Clear();
    _free.push_back(core);
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    // A lost target's handle also yields null, so a null argument would match those tweens.
    if (!target) return 0;
    return ForEachLive([&](TweenCore* c) {
        if (!c->hasTarget || c->target.get() != target) return false;
        if (complete) c->Complete();
        c->Kill(false);
        return true;
    });
}

int TweenManager::KillAll(bool complete) {
    return ForEachLive([&](TweenCore* c) {
        if (complete) c->Complete();
        c->Kill(false);
        return true;
    });
}

void TweenManager::Reset() {
    for (TweenCore* c : _active)
        if (!c->parent) c->Kill(true);
    Compact();
}

bool TweenManager::IsTweening(const Object* target) const {
    return target && ForEachLive([&](TweenCore* c) { return c->hasTarget && c->target.get() == target; }) > 0;
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(ForEachLive([](TweenCore*) { return true; }));
}

}  // namespace engine
