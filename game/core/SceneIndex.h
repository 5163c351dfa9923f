#pragma once

namespace game {

// Build indices the code relies on; the scenes' content is authored.
struct SceneIndex {
    static constexpr int MainMenu = 0;
    static constexpr int Loading = 1;
    static constexpr int RunEntry = 2;
    static constexpr int FirstStage = 3;
    static constexpr int SecondStage = 4;
    static constexpr int TutorialStage = 8;
};

}  // namespace game
