#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/core/PlayerName.h"
#include "game/skills/SkillSystem.h"

namespace GameScripts {

// The skill system of each hero's kit, ready for the hero template to wire to the hero's parts
// (skill data, controller, base-attack hit box, health, status): the kit's own class with its
// pieces, and the end-of-skill effect. A hero whose kit is not registered gets the shared system: the
// base attack, and skills the HUD shows as unavailable.
//
// A kit registers itself from a file of its own folder (see game/core/Registration.h), e.g.
// game/skills/thor/ThorRegistration.cpp:
//     FIVEFOLD_REGISTRATION(ThorKit) { SkillKits::Register(PlayerName::Thor, &ThorKit::Build); }
class SkillKits {
public:
    // Puts the kit's skill system (and its pieces) on the hero object and returns it.
    using Builder = std::function<SkillSystem*(engine::GameObject* hero)>;

    // A second registration for the same hero replaces the first.
    static void Register(PlayerName name, Builder builder);
    static bool IsRegistered(PlayerName name);
    static SkillSystem* Build(engine::GameObject* hero, PlayerName name);
};

}  // namespace GameScripts
