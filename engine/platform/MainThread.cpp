#include "engine/platform/MainThread.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void MainThread::EnsureHook() {
    if (_hooked) return;
    _hooked = true;
    // Static state only, so the hook stays valid across World::Reset. A service's news (the application pause
    // of a full-screen advert, its result once it has closed) comes also while the world is held.
    World::Get().AddHook(Phase::Services, [](float) { Pump(); });
}

void MainThread::Post(Task task) {
    if (!task) return;
    std::lock_guard lock(_mutex);
    _pending.push_back({std::move(task), Time::frameCount});
    EnsureHook();
}

void MainThread::Pump() {
    if (!_running.empty()) return;  // a task pumping again would run its own batch twice
    {
        std::lock_guard lock(_mutex);
        // A stamp from a frame other than this one is due (a reset frame counter counts as another frame).
        auto notDue = std::stable_partition(_pending.begin(), _pending.end(),
                                            [](const Entry& e) { return e.frame != Time::frameCount; });
        std::move(_pending.begin(), notDue, std::back_inserter(_running));
        _pending.erase(_pending.begin(), notDue);
    }
    for (auto& e : _running) e.task();
    _running.clear();
}

size_t MainThread::pendingCount() {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

void MainThread::Clear() {
    std::lock_guard lock(_mutex);
    _pending.clear();
}

}  // namespace engine
