#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class ContentFile;
}

namespace GameScripts {

// The in-run display's authored look: fade times, sizes and places (reference pixels at 720p, y up, from
// the corner each group hangs on), the progress stops and the colours. Defaults are the shipped values;
// content/ui/gameplay_hud.json may override any of them.
struct HudLayout {
    float showTime = 1, hideTime = 1;
    engine::Color colorDisableButton{1, 1, 1, 0.2f};

    // Top left: the hero's portrait and the health bar beside it.
    engine::Vec2 portraitPos{46, -48};
    float portraitSize = 76;
    engine::Vec2 healthBarPos{104, -36};  // the bar's left end
    engine::Vec2 healthBarSize{232, 26};
    // Top centre: the distance and under it the progress bar toward the bosses.
    float distanceY = -30;
    float progressY = -82;
    float progressWidth = 420;
    std::array<engine::Vec2, 4> bossPos{{{105, 0}, {210, 0}, {315, 0}, {420, 0}}};
    float bossIconSize = 44;
    float markSize = 38;
    // Under the progress bar during a boss battle: the boss's health.
    float bossBarY = -122;
    engine::Vec2 bossBarSize{460, 22};
    // Top right: pause, and the combo under it.
    engine::Vec2 pausePos{-42, -44};
    float pauseSize = 68;
    engine::Vec2 comboPos{-130, -170};
    // Bottom right: the action buttons, and the bonus row above them (filled from the right).
    engine::Vec2 baseAttackPos{-112, 112};
    float baseAttackSize = 150;
    engine::Vec2 skill1Pos{-282, 80};
    engine::Vec2 skill2Pos{-222, 244};
    float skillSize = 110;
    float ringWidth = 9;
    engine::Vec2 bonusRowPos{-80, 370};  // the rightmost bonus button
    float bonusSpacing = 92;
    float bonusSize = 76;
    // The key or controller button beside each action (shown for the keyboard and a controller), and the
    // jump's at the bottom left.
    float promptSize = 40;
    engine::Vec2 jumpPromptPos{40, 44};

    engine::Color health{0.91f, 0.25f, 0.30f, 1};
    engine::Color healthTrail{1.f, 0.87f, 0.55f, 1};
    engine::Color barTrack{0.07f, 0.08f, 0.12f, 0.85f};
    engine::Color cooldown{0.95f, 0.69f, 0.20f, 1};
    engine::Color mana{0.30f, 0.70f, 1.f, 1};
    engine::Color buttonFace{0.13f, 0.15f, 0.22f, 1};
    engine::Color ready{1.f, 0.85f, 0.42f, 1};
    engine::Color combo{1.f, 0.82f, 0.25f, 1};
    engine::Color bossHealth{0.62f, 0.12f, 0.55f, 1};

    static HudLayout& Current();
    // Reads `path` (relative to the content folder) over the current values; false (errors logged) when the
    // file is unsound, and then nothing changes.
    static bool Load(const std::string& path = "ui/gameplay_hud.json");
    void Read(engine::ContentFile& file);
};

}  // namespace GameScripts
