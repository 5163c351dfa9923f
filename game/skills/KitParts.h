#pragma once
#include <string>

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundPlay.h"
#include "game/skills/BurstLook.h"

namespace engine {
class TrailRenderer;
}

namespace GameScripts {

// Pieces every kit builder puts together: named children, authored boxes, streams of particles and the
// kit's own sound player.
class KitParts {
public:
    struct Box {
        engine::Vec2 size{1, 1};
        engine::Vec2 offset{};
    };
    // The streak behind a thrown piece, fading out along its length.
    struct Trail {
        float time = 0.2f, width = 0.2f;
        engine::Color color = engine::Color::White();
        std::string layer = "effects";
    };

    static engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec2 at, int layer);
    // {"size": [w, h], "offset": [x, y]}; absent fields keep `fallback`'s.
    static Box ReadBox(const engine::ContentFile::Node& node, Box fallback);
    // {"time", "startWidth", "color", "sortingLayer"}; absent fields keep `fallback`'s.
    static Trail ReadTrail(const engine::ContentFile::Node& node, Trail fallback);
    static engine::TrailRenderer* AddTrail(engine::GameObject* go, const Trail& trail);
    // A trigger box on a child of `parent` on `layer`.
    static engine::GameObject* TriggerBox(engine::GameObject* parent, const char* name, const Box& box, int layer);
    // The burst's particles let out steadily (`perSecond`) while playing, instead of all at once.
    static engine::ParticleSystem* AddStream(engine::GameObject* go, const BurstLook& look, float perSecond);
    // A sound player on a child of `owner`, with the clips of the sound set `set`.
    static game::SoundPlay* AddSound(engine::GameObject* owner, const char* set);
};

}  // namespace GameScripts
