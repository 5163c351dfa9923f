/*
 * Builds the small objects and components that skill kits are made of. The Read methods take their
 * fallback by value, overwrite the authored fields and return it, so the caller's copy stays as it
 * was. The others attach a component to the given object or to a new child, and return what they
 * made for further setup.
 */
#include "game/skills/KitParts.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "game/audio/SoundSets.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"

namespace GameScripts {

// The position is local, so the child follows its parent.
engine::GameObject* KitParts::Child(engine::GameObject* parent, const char* name, engine::Vec2 at, int layer) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(at);
    go->layer = layer;
    return go;
}

KitParts::Box KitParts::ReadBox(const engine::ContentFile::Node& node, Box fallback) {
    if (node.Has("size")) fallback.size = node["size"].Vector2(fallback.size);
    if (node.Has("offset")) fallback.offset = node["offset"].Vector2(fallback.offset);
    return fallback;
}

KitParts::Trail KitParts::ReadTrail(const engine::ContentFile::Node& node, Trail fallback) {
    fallback.time = node.Float("time", fallback.time);
    fallback.width = node.Float("startWidth", fallback.width);
    if (node.Has("color")) fallback.color = node["color"].Colour(fallback.color);
    fallback.layer = node.String("sortingLayer", fallback.layer);
    return fallback;
}

engine::TrailRenderer* KitParts::AddTrail(engine::GameObject* go, const Trail& look) {
    auto* trail = go->AddComponent<engine::TrailRenderer>(32);
    trail->time = look.time;
    trail->startWidth = look.width;
    trail->startColor = look.color;
    // The same colour with zero alpha, so the tail fades without shifting in hue.
    trail->endColor = look.color.WithAlpha(0);
    game::SortingLayers::Set(*trail, look.layer);
    return trail;
}

engine::GameObject* KitParts::TriggerBox(engine::GameObject* parent, const char* name, const Box& box, int layer) {
    engine::GameObject* go = Child(parent, name, box.offset, layer);
    auto* area = go->AddComponent<engine::BoxCollider2D>();
    area->SetSize(box.size);
    area->SetIsTrigger(true);
    return go;
}

// Starts from the one-shot burst and then undoes what makes it one, so these settings must come
// after AddTo.
engine::ParticleSystem* KitParts::AddStream(engine::GameObject* go, const BurstLook& look, float perSecond) {
    engine::ParticleSystem* p = look.AddTo(go);
    // At a steady rate about perSecond * lifetime.max particles are alive at once, and count is
    // added as headroom: 20 a second living up to 0.5 s, with a count of 10, gives 20.
    p->SetMaxParticles(static_cast<int>(perSecond * look.lifetime.max) + look.count);
    p->looping = true;
    p->bursts.clear();
    p->rateOverTime = perSecond;
    return p;
}

game::SoundPlay* KitParts::AddSound(engine::GameObject* owner, const char* set) {
    // The player sits on its own child, at the owner's position.
    engine::GameObject* go = Child(owner, "SkillSound", {}, game::Layer::Default);
    auto* sound = go->AddComponent<game::SoundPlay>();
    sound->listAudio = game::SoundSets::Clips(set);
    return sound;
}

}  // namespace GameScripts
