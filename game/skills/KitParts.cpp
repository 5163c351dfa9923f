#include "game/skills/KitParts.h"

#include "engine/physics/PhysicsLayers.h"
#include "game/audio/SoundSets.h"

namespace GameScripts {

engine::GameObject* KitParts::Child(engine::GameObject* parent, const char* name, engine::Vec2 at, int layer) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(at);
    go->layer = layer;
    return go;
}

game::SoundPlay* KitParts::AddSkillSound(engine::GameObject* hero, const std::string& soundSet) {
    auto* sound = Child(hero, "SkillSound", {}, engine::Layer::Default)->AddComponent<game::SoundPlay>();
    sound->listAudio = game::SoundSets::Clips(soundSet);
    return sound;
}

}  // namespace GameScripts
