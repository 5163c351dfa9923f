#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace game {

// The bot's way from the menu into a run, with taps only, as a player goes: accept the advert consent, touch to play on the first screen,
// Fight on the main panel, then Fight in the start-of-run shop (with whatever bonus items are ticked), and once
// the story shows, Skip. While the tutorial's pointer shows, it taps what the pointer lifts instead. It taps only
// what has settled on screen, one tap at a time.
class AutoplayMenu {
public:
    static constexpr int kFinger = 10;
    static constexpr int kTapGap = 12;  // frames between taps, so each one lands on a settled screen

    // Looks at the menu and taps for the coming frame; false when there is nothing of the menu to press.
    bool BeforeFrame();
    // The control the bot would press now, if any (exposed for tests).
    static const char* NextControl();
    // NextControl's answer while the tutorial's pointer shows: the control it lifts.
    static constexpr const char* kPointed = "PanelOverlayTutorial";

private:
    static std::optional<engine::Vec2> PressPoint(const char* control);

    std::optional<engine::Vec2> _touchAt;
    int _wait = 0;
};

}  // namespace game
