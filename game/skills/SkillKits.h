#pragma once
#include "engine/core/GameObject.h"
#include "game/skills/PlayerName.h"
#include "game/skills/SkillSystem.h"

namespace GameScripts {

// The skill system of each hero's kit, ready for the hero template to wire to the hero's parts
// (skill data, controller, base-attack hit box, health, status): the kit's own class with its
// pieces, and the end-of-skill effect. A hero whose kit is not built yet gets the shared system: the
// base attack, and skills the HUD shows as unavailable.
class SkillKits {
public:
    static SkillSystem* Build(engine::GameObject* hero, PlayerName name);
};

}  // namespace GameScripts
