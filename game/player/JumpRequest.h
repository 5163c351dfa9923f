#pragma once
#include <cstdint>

#include "game/player/HeroCommand.h"

namespace GameScripts {

// A runner's one pending jump request: a jump begun on a frame is taken into it once, and it stays until the
// motion uses it (a tap on the way up becomes the jump on landing). Taking the same frame's command twice
// (two runners sharing the request, as the werewolf form shares the hero's) adds nothing.
class JumpRequest {
public:
    void Take(const HeroCommand& command, uint64_t inputFrame) {
        if (inputFrame == _takenFrame) return;
        _takenFrame = inputFrame;
        if (command.jumpBegan) _pending = true;
    }
    bool pending() const { return _pending; }
    // A jump asked for without a device (the tutorial's own hand, tests).
    void Request() { _pending = true; }
    void Consume() { _pending = false; }

private:
    bool _pending = false;
    uint64_t _takenFrame = ~uint64_t{0};
};

}  // namespace GameScripts
