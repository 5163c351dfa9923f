#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/skills/BurstLook.h"
#include "game/skills/HitSpark.h"
#include "game/core/PlayerName.h"

namespace GameScripts {

// The looks every kit shares, from content/heroes/skills_effects.json: the ring that marks a skill's end
// and the sparks of a hit.
class SkillEffects {
public:
    static constexpr const char* kPath = "heroes/skills_effects.json";

    // A thin ring in the hero's accent colour; the skill system grows and hides it.
    static engine::Template EndSkillEfx(PlayerName hero);
    // A spark emitter on a child of `go` and the HitSpark that fires it; the shared look, or a kit's own.
    static HitSpark* AddHitSparks(engine::GameObject* go);
    static HitSpark* AddHitSparks(engine::GameObject* go, const BurstLook& look);
    // Forgets what was read; the next use reads the file again.
    static void Clear();
};

}  // namespace GameScripts
