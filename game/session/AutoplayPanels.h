#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace GameScripts {
class PanelReborn;
}

namespace game {

// The bot's hands on the in-run panels, so it plays death after death without a script: on the rebirth offer it
// pays souls or coins when it has enough, else watches the video once, else lets the countdown run out; on the
// game over it opens the chest once by video, then restarts or goes back to the menu by turns; it declines the
// hero-trial offer. It presses controls by name as a player's finger would, one press at a time.
class AutoplayPanels {
public:
    static constexpr int kFinger = 10;
    static constexpr int kPressGap = 45;  // frames between two presses: popups and videos take their time

    // Looks at the panels for the coming frame; true when one of them has the run (the bot then plays nothing).
    bool BeforeFrame();

private:
    bool Press(const std::string& control);
    void OnReborn(const GameScripts::PanelReborn& panel);
    void OnGameOver();

    uint64_t _frame = 0, _nextPress = 0;
    bool _touching = false;
    engine::Vec2 _touchAt{};
    int _gameOvers = 0;
    bool _chestTried = false;
    bool _videoTried = false;
};

}  // namespace game
