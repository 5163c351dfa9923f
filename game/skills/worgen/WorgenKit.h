#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/skills/worgen/WorgenSkillSystem.h"

namespace GameScripts {

// Puts Worgen's kit on his hero object, with the looks of content/heroes/skills_worgen.json: the skill system,
// the werewolf form (its own rig and controller on the hero's object, driving his body) with its claws, the
// transformation effect, the pack of lean grey wolves, and the kit's sounds.
class WorgenKit {
public:
    static constexpr const char* kPath = "heroes/skills_worgen.json";

    // `hero` already carries his PlayerController (with its body, rig and sounds).
    static WorgenSkillSystem* Build(engine::GameObject* hero);
    static engine::Template WolfTemplate();
    // Forgets what was read; the next use reads the file again.
    static void Clear();
};

}  // namespace GameScripts
