#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/skills/thor/Char2SkillSystem.h"

namespace GameScripts {

// Puts Thor's kit on his hero object, with the looks of content/heroes/skills_thor.json: the skill system,
// the chain lightning with its sparks and aura, the storm cloud and the kit's sounds.
class ThorKit {
public:
    static constexpr const char* kPath = "heroes/skills_thor.json";
    static constexpr const char* kSoundSet = "ThorSkills";
    static constexpr int kZapSound = 0;
    static constexpr int kThunderSound = 1;

    static Char2SkillSystem* Build(engine::GameObject* hero);
    // The storm cloud: its picture, bolt, spark and search, striking with sounds from `sound`.
    static engine::Template CloudTemplate(engine::Handle<game::SoundPlay> sound);
    // Forgets what was read; the next use reads the file again.
    static void Clear();
};

}  // namespace GameScripts
