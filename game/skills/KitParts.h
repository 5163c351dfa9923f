#pragma once
#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundPlay.h"
#include "game/skills/BurstLook.h"

namespace GameScripts {

// Pieces every kit builder puts together: named children, authored boxes, streams of particles and the
// kit's own sound player.
class KitParts {
public:
    struct Box {
        engine::Vec2 size{1, 1};
        engine::Vec2 offset{};
    };

    static engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec2 at, int layer);
    // {"size": [w, h], "offset": [x, y]}; absent fields keep `fallback`'s.
    static Box ReadBox(const engine::ContentFile::Node& node, Box fallback);
    // A trigger box on a child of `parent` on `layer`.
    static engine::GameObject* TriggerBox(engine::GameObject* parent, const char* name, const Box& box, int layer);
    // The burst's particles let out steadily (`perSecond`) while playing, instead of all at once.
    static engine::ParticleSystem* AddStream(engine::GameObject* go, const BurstLook& look, float perSecond);
    // A sound player on a child of `owner`, with the clips of the sound set `set`.
    static game::SoundPlay* AddSound(engine::GameObject* owner, const char* set);
};

}  // namespace GameScripts
