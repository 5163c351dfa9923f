#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// Owns and runs every tween. Cores are pooled: once the pool is warm, playing tweens allocates nothing.
// Runs in the World's tween phase through a hook added on first use; the hook touches only this manager,
// which outlives every world reset.
class TweenManager {
public:
    static TweenManager& Get();

    TweenCore* Spawn();
    // Takes `child` off the frame list; from now on `sequence` drives it.
    void Adopt(TweenCore* sequence, TweenCore* child);
    void Update();
    int KillTweensOf(const Object* target, bool complete);
    int KillAll(bool complete);
    // Ends every tween without a callback and returns them all to the pool; for tests and shutdown.
    void Reset();
    bool IsTweening(const Object* target) const;

    size_t activeCount() const;
    size_t pooledCount() const { return _free.size(); }
    void Reserve(size_t count);
    void EnsureHook();

private:
    TweenManager();
    void Compact();
    void Recycle(TweenCore* core);
    template <typename F>
    int ForEachLive(F&& f) const;

    std::vector<std::unique_ptr<TweenCore>> _all;
    std::vector<TweenCore*> _free, _active;
    bool _hooked = false;
};

}  // namespace engine
