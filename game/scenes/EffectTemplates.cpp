/*
 * Builds the looks of short effects from particles, shapes and a trail, and registers templates
 * for those that come from a pool. Register is the entry point: RegisterPooled wraps a look in an
 * object that despawns after a set time, while the soul wisp is registered by hand because its
 * movement decides when it ends. The burst effects start from Burst, set their own shape, speed
 * and colors, and finish with FadeOut. The Add methods can also dress an object the caller already
 * has; run dust, blood and the soul box break then wait to be played.
 */
#include "game/scenes/EffectTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/CullPoolObject.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/core/SortingLayers.h"
#include "game/enemies/SoulMove.h"
#include "game/scenes/Palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;

namespace {

constexpr Color kDust{0.78f, 0.7f, 0.6f, 0.75f};
constexpr Color kFoam{0.91f, 0.96f, 0.97f, 1};
constexpr Color kSoul{0.31f, 0.89f, 1, 1};

// A one-shot burst: no steady emission, everything at time 0.
ParticleSystem* Burst(GameObject* go, int count, float lifetime) {
    auto* p = go->AddComponent<ParticleSystem>(count + 8);
    p->looping = false;
    p->duration = lifetime;
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0.1f}};
    // Lifetimes spread from 60 percent of the given time up to all of it, so the burst thins out
    // instead of vanishing at once: 0.45 gives 0.27 to 0.45 seconds.
    p->startLifetime = {lifetime * 0.6f, lifetime};
    game::SortingLayers::Set(*p, "effects");
    return p;
}

// Here grow is the size at the end of a particle's life relative to its start: 1.8 lets dust
// swell, 0.4 shrinks the jump ring. Opacity falls slowly to 0.7 at 60 percent of the life, then
// quickly to 0, so particles are invisible by the time they are removed.
void FadeOut(ParticleSystem* p, float grow) {
    p->sizeOverLifetime.keys = {{0, 1}, {1, grow}};
    p->colorOverLifetime.keys = {{0, Color::White()}, {0.6f, Color::White().WithAlpha(0.7f)},
                                 {1, Color::White().WithAlpha(0)}};
}

// The hero's jump and landing effects live in the pool every stage has; the rest in the effect pool.
CustomPool::PoolName HomePool(CustomPool::PoolKey key) {
    using CustomPool::PoolKey;
    // The object's CullPoolObject is given this pool name, so it must agree with the pool that
    // holds the key's entry; an effect moved to another pool needs its case changed here.
    bool hero = key == PoolKey::Efx_Player_ColGround || key == PoolKey::Efx_Player_DoubleJump;
    return hero ? CustomPool::PoolName::PoolAllScene : CustomPool::PoolName::PoolEfx;
}

}  // namespace

void EffectTemplates::RegisterPooled(CustomPool::PoolKey key, float lifetime, Visual visual) {
    std::string name = CustomPool::ToString(key);
    // The values are captured by copy, since the factory can run long after this call has
    // returned.
    engine::Resources::Register("Efx/" + name, [name, key, lifetime, visual](engine::Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->layer = game::Layer::Effect;
        visual(go);
        auto* cull = go->AddComponent<CullPoolObject>();
        cull->cullType = CullObject::DespawnByTime;
        cull->delayDespawnTime = lifetime;
        cull->poolName = HomePool(key);
        cull->poolKey = key;
        return go;
    });
}

ParticleSystem* EffectTemplates::AddLandingDust(GameObject* go) {
    ParticleSystem* p = Burst(go, 12, 0.45f);
    p->shape = engine::EmitShape::Box;
    p->boxSize = {0.6f, 0.05f};
    p->direction = 90;
    p->angle = 70;
    p->startSpeed = {0.6f, 1.8f};
    p->startSize = {0.12f, 0.22f};
    p->startColorMin = kDust;
    p->startColorMax = kDust.Shade(1.15f);
    // Upward, unlike the downward pull on blood and box fragments, so the dust drifts up while the
    // drag slows it.
    p->gravity = {0, 1.5f};
    p->drag = 3;
    // Simulated in world space, the dust stays where it was raised when its object moves on.
    p->simulationSpace = engine::SimulationSpace::World;
    FadeOut(p, 1.8f);
    return p;
}

ParticleSystem* EffectTemplates::AddDoubleJumpRing(GameObject* go) {
    ParticleSystem* p = Burst(go, 18, 0.35f);
    p->shape = engine::EmitShape::Circle;
    p->radius = 0.15f;
    p->radial = true;
    // A fast start against strong drag makes the ring snap open and then slow down; the narrow
    // speed range keeps the particles close to one circle.
    p->startSpeed = {3.5f, 4.2f};
    p->startSize = {0.1f, 0.14f};
    p->startColorMin = kFoam;
    p->startColorMax = Color::White();
    p->drag = 6;
    p->look = engine::ParticleLook::Streak;
    p->streakLength = 0.04f;
    p->blendMode = engine::BlendMode::Additive;
    FadeOut(p, 0.4f);
    return p;
}

ParticleSystem* EffectTemplates::AddCollectSparkle(GameObject* go) {
    ParticleSystem* p = Burst(go, 10, 0.4f);
    p->shape = engine::EmitShape::Circle;
    p->radius = 0.2f;
    p->radial = true;
    p->startSpeed = {1.5f, 3};
    p->startSize = {0.08f, 0.16f};
    // The same palette entry as the coin's face, so the sparkle follows a change of the coin's
    // color.
    p->startColorMin = Palette::Get("coin");
    p->startColorMax = Color::White();
    p->look = engine::ParticleLook::Square;
    p->angularVelocity = {-360, 360};
    p->drag = 4;
    p->blendMode = engine::BlendMode::Additive;
    FadeOut(p, 0.2f);
    return p;
}

ParticleSystem* EffectTemplates::AddRunDust(GameObject* go) {
    // Does not use Burst, because it emits steadily: 14 a second living at most 0.5 seconds makes
    // about 7 alive at a time, well under the 40 passed here.
    auto* p = go->AddComponent<ParticleSystem>(40);
    p->playOnAwake = false;
    p->rateOverTime = 14;
    p->startLifetime = {0.3f, 0.5f};
    p->shape = engine::EmitShape::Cone;
    p->direction = 150;
    p->angle = 20;
    p->startSpeed = {0.8f, 1.6f};
    p->startSize = {0.08f, 0.16f};
    p->startColorMin = kDust;
    p->startColorMax = kDust.Shade(1.1f);
    p->simulationSpace = engine::SimulationSpace::World;
    game::SortingLayers::Set(*p, "effects");
    FadeOut(p, 1.6f);
    return p;
}

ParticleSystem* EffectTemplates::AddBlood(GameObject* go, int burst) {
    ParticleSystem* p = Burst(go, burst, 0.6f);
    // The caller has to start the blood; the pooled bursts leave this setting alone.
    p->playOnAwake = false;
    p->shape = engine::EmitShape::Cone;
    p->direction = 120;
    p->angle = 40;
    p->startSpeed = {1.5f, 3.5f};
    p->startSize = {0.05f, 0.09f};
    p->startColorMin = Palette::Get("blood");
    p->startColorMax = Palette::Get("blood").Shade(1.3f);
    p->gravity = {0, -12};
    p->simulationSpace = engine::SimulationSpace::World;
    FadeOut(p, 0.8f);
    return p;
}

void EffectTemplates::AddSoulWisp(GameObject* go) {
    auto* glow = go->AddComponent<engine::ShapeRenderer>();
    glow->AddShape(engine::Shape::Ellipse({0, 0}, {0.3f, 0.3f}, kSoul.WithAlpha(0.35f)));
    glow->AddShape(engine::Shape::Ellipse({0, 0}, {0.13f, 0.16f}, kSoul));
    glow->AddShape(engine::Shape::Ellipse({0, 0.02f}, {0.06f, 0.08f}, Color::White()));
    // Must come after the shapes are added, since it changes only those already in the renderer.
    for (auto& s : glow->EditShapes()) s.outline = s.rim = false;
    glow->blendMode = engine::BlendMode::Additive;
    game::SortingLayers::Set(*glow, "effects");
    GameObject* tail = GameObject::Create("Trail", &go->transform());
    auto* trail = tail->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.22f;
    trail->startColor = kSoul.WithAlpha(0.8f);
    // The same color as the start with no opacity, so the trail fades out without shifting its
    // hue.
    trail->endColor = kSoul.WithAlpha(0);
    trail->blendMode = engine::BlendMode::Additive;
    game::SortingLayers::Set(*trail, "effects");
}

ParticleSystem* EffectTemplates::AddSoulBoxBreak(GameObject* go) {
    ParticleSystem* p = Burst(go, 16, 0.5f);
    p->playOnAwake = false;
    p->shape = engine::EmitShape::Circle;
    p->radius = 0.2f;
    p->radial = true;
    p->startSpeed = {2, 4};
    p->startSize = {0.06f, 0.12f};
    p->startColorMin = kSoul;
    p->startColorMax = Color::White();
    p->look = engine::ParticleLook::Square;
    p->angularVelocity = {-360, 360};
    // Pulls the fragments down after they fly out in a circle, and world space keeps them clear of
    // the box's own movement.
    p->gravity = {0, -8};
    p->simulationSpace = engine::SimulationSpace::World;
    FadeOut(p, 0.5f);
    return p;
}

void EffectTemplates::Register() {
    using CustomPool::PoolKey;
    // Each despawn time lies 0.05 seconds above the longest particle life of its effect (0.5 over
    // 0.45, 0.4 over 0.35, 0.45 over 0.4). Lengthen both together, or the object goes back to its
    // pool while particles still show.
    RegisterPooled(PoolKey::Efx_Player_ColGround, 0.5f, AddLandingDust);
    RegisterPooled(PoolKey::Efx_Player_DoubleJump, 0.4f, AddDoubleJumpRing);
    RegisterPooled(PoolKey::Efx_ItemCollect, 0.45f, AddCollectSparkle);
    // The soul's flight ends where the health is shown, however long it takes; it goes home by itself then.
    const std::string soul = CustomPool::ToString(PoolKey::Efx_SoulHealthFly);
    engine::Resources::Register("Efx/" + soul, [soul](engine::Transform* parent) {
        GameObject* go = GameObject::Create(soul, parent);
        go->layer = game::Layer::Effect;
        AddSoulWisp(go);
        // Takes the place of the CullPoolObject that RegisterPooled would add, so no lifetime or
        // pool name is set here.
        go->AddComponent<GameScripts::SoulMove>();
        return go;
    });
}

}  // namespace game
