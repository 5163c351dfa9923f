#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/skills/edger/Char1SkillSystem.h"

namespace GameScripts {

// Puts Edger's kit on his hero object, with the looks of content/heroes/skills_edger.json: the skill system,
// the blade aura (its whirling ring of steel crescents is the rig's aura animation on track 6), the falling
// blades with their white streaks and landing blasts, and the kit's sounds.
class EdgerKit {
public:
    static constexpr const char* kPath = "heroes/skills_edger.json";

    static Char1SkillSystem* Build(engine::GameObject* hero);
    static engine::Template BladeTemplate();
    // Forgets what was read; the next use reads the file again.
    static void Clear();
};

}  // namespace GameScripts
