#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class ContentFile;
}

namespace GameScripts {

// The authored look and timing of the in-run panels over the display: the quest ticker, pause, rebirth and
// game over (reference pixels at 720p, y up). Defaults are the shipped values; content/ui/panels.json may
// override any of them.
struct PanelsLayout {
    // Quest ticker: the strip of the tracked quest's lines, hanging from the top left under the health bar.
    engine::Vec2 questStripPos{20, -104};
    float questStripWidth = 470;
    float questLineHeight = 34;
    float questStripSlideX = -1000;
    float questStripSlideTime = 12;
    float questStripHoldTime = 3;  // the strip stays put this long before it drifts off
    // Pop-ups hang from the bottom centre; a finished one goes below the screen.
    std::array<float, 3> textanchoredPosY{{560, 510, 460}};
    float popupHiddenY = -100;
    float subQuestHoldTime = 2, subQuestFadeTime = 1;
    float congratDelay = 3, congratShowTime = 0.1f, congratHoldTime = 2.5f, congratFadeTime = 1.5f;
    engine::Color popupColor = engine::Color::White();

    // Pause: two halves sliding in from the sides.
    float pauseShowTime = 1, pauseHideTime = 1;
    engine::Vec2 pauseLeftHidden{-430, 0}, pauseRightHidden{865, 0};
    engine::Vec2 pauseLeftSize{400, 440}, pauseRightSize{560, 440};
    int pauseQuestLines = 4;

    static PanelsLayout& Current();
    // Reads `path` (relative to the content folder) over the current values; false (errors logged) when the
    // file is unsound, and then nothing changes.
    static bool Load(const std::string& path = "ui/panels.json");
    void Read(engine::ContentFile& file);
};

}  // namespace GameScripts
