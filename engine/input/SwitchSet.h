#pragma once
#include <array>
#include <cstddef>

namespace engine {

// Held / pressed-this-frame / released-this-frame for a set of on-off controls (keys, buttons).
// A control pressed and released within one frame reads as pressed this frame and released the next,
// so a quick tap is never lost.
template <size_t N>
class SwitchSet {
public:
    void NextFrame() {
        for (auto& s : _states) {
            s.down = s.up = false;
            if (s.releasePending) {
                s.held = s.releasePending = false;
                s.up = true;
            }
        }
    }
    void Press(size_t i) {
        if (i >= N) return;
        State& s = _states[i];
        if (s.releasePending) s.releasePending = false;
        else if (!s.held) s.held = s.down = true;
    }
    void Release(size_t i) {
        if (i >= N || !_states[i].held) return;
        State& s = _states[i];
        if (s.down) s.releasePending = true;
        else s.held = false, s.up = true;
    }
    bool Held(size_t i) const { return i < N && _states[i].held; }
    bool Down(size_t i) const { return i < N && _states[i].down; }
    bool Up(size_t i) const { return i < N && _states[i].up; }
    void Clear() { _states = {}; }

private:
    struct State {
        bool held = false, down = false, up = false, releasePending = false;
    };
    std::array<State, N> _states{};
};

}  // namespace engine
