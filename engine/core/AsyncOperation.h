#pragma once
#include <functional>
#include <vector>

namespace engine {

// Progress of a background scene load or unload. A load stops at 0.9 until activation is allowed.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;
    void OnCompleted(std::function<void(AsyncOperation&)> callback) {
        if (_done) callback(*this);
        else _completed.push_back(std::move(callback));
    }

private:
    friend class World;
    void Finish() {
        _progress = 1.f;
        _done = true;
        auto callbacks = std::move(_completed);
        for (auto& c : callbacks) c(*this);
    }
    float _progress = 0.f;
    bool _done = false;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

}  // namespace engine
