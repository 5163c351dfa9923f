#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/audio/SoundPlay.h"

namespace GameScripts {

// Small pieces every kit builder puts on a hero or a helper figure.
class KitParts {
public:
    // A child of `parent` at local `at`, on physics layer `layer`.
    static engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec2 at, int layer);
    // The kit's own sounds (the sound set's listAudio, in order) on a child of the hero.
    static game::SoundPlay* AddSkillSound(engine::GameObject* hero, const std::string& soundSet);
};

}  // namespace GameScripts
