#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/skills/raven/RavenSkillSystem.h"

namespace GameScripts {

// Puts Raven's kit on his hero object, with the looks of content/heroes/skills_raven.json: the skill system,
// the wide tide hit box with its foam spray, the ghost ship and the kit's sounds.
class RavenKit {
public:
    static constexpr const char* kPath = "heroes/skills_raven.json";
    static constexpr const char* kSoundSet = "RavenSkills";

    static RavenSkillSystem* Build(engine::GameObject* hero);
    // The ghost ship: its rig, its ramming trigger (enemies only), its entrance and wake effects.
    static engine::Template ShipTemplate();
    // Forgets what was read; the next use reads the file again.
    static void Clear();
};

}  // namespace GameScripts
