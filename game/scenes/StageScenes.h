#pragma once
#include <string>

namespace game {

// Stage scenes by build index, each built from one stage content file (waves, items and soul boxes, plus the
// names of its scenery and platform files; see StageBuilder::Read).
//
// A stage registers itself from a file of its own (see game/core/Registration.h), e.g.
// game/scenes/stages/Stage2Registration.cpp:
//     FIVEFOLD_REGISTRATION(Stage2) { game::StageScenes::Register(4, "Stage2", "stages/stage2.json"); }
// A portal or loader that asks for an index nobody registered gets a log line and the main menu.
class StageScenes {
public:
    static void Register(int buildIndex, const std::string& name, const std::string& contentFile);
};

}  // namespace game
