/*
 * Turns an authored node into a burst description, and that description into a particle system.
 * Read starts from the struct's defaults and overrides what the node gives; AddTo sets up the
 * component but does not start it. KitParts::AddStream builds on the result, so a change here
 * reaches the steady streams too.
 */
#include "game/skills/BurstLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/SortingLayers.h"

namespace GameScripts {

namespace {

// Accepts the two ends in either order: [0.3, 0.2] gives 0.2 to 0.3.
engine::FloatRange ReadRange(const engine::ContentFile::Node& node, const std::string& key, engine::FloatRange fallback) {
    if (!node.Has(key)) return fallback;
    const engine::Vec2 v = node[key].Vector2({fallback.min, fallback.max});
    return {std::min(v.x, v.y), std::max(v.x, v.y)};
}

}  // namespace

BurstLook BurstLook::Read(const engine::ContentFile::Node& node) {
    BurstLook look;
    if (!node.exists()) return look;
    // A count of 0 or less becomes 1.
    look.count = std::max(node.Int("count", look.count), 1);
    if (node.Has("colors")) {
        const auto colors = node["colors"];
        look.colorMin = colors[0].Colour(look.colorMin);
        // With a single colour both ends are equal, so the particles do not vary. An unreadable
        // second colour also falls back to the first.
        look.colorMax = colors.size() > 1 ? colors[1].Colour(look.colorMin) : look.colorMin;
    }
    look.lifetime = ReadRange(node, "lifetime", look.lifetime);
    look.speed = ReadRange(node, "speed", look.speed);
    look.size = ReadRange(node, "size", look.size);
    return look;
}

engine::ParticleSystem* BurstLook::AddTo(engine::GameObject* go) const {
    auto* p = go->AddComponent<engine::ParticleSystem>(count * 3);
    p->looping = false;
    p->playOnAwake = false;
    p->duration = lifetime.max;
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0.1f}};
    p->shape = engine::EmitShape::Circle;
    p->radial = true;
    p->radius = 0.05f;
    p->startLifetime = lifetime;
    p->startSpeed = speed;
    p->startSize = size;
    p->startColorMin = colorMin;
    p->startColorMax = colorMax;
    p->drag = 2;
    p->simulationSpace = engine::SimulationSpace::World;
    p->look = engine::ParticleLook::Streak;
    p->sizeOverLifetime.keys = {{0, 1}, {1, 0.4f}};
    p->colorOverLifetime.keys = {{0, engine::Color::White()}, {1, engine::Color::White().WithAlpha(0)}};
    game::SortingLayers::Set(*p, "effects");
    return p;
}

}  // namespace GameScripts
