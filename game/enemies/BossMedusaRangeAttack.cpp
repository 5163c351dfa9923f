/*
 * Holds the beams for a fixed time and casts one ray a frame to find the hero. That single ray,
 * from the first beam, decides the damage, the spark's place and the length of both beams. When
 * the time is up it asks for the next plan, and OnExit removes beams, spark and sound.
 */
#include "game/enemies/BossMedusaRangeAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/BaseCharacterTakeDamage.h"

namespace GameScripts {

namespace {
constexpr engine::Vec2 kAhead{-1, 0};  // the hero comes from the left
// Only the hero's layer is in the mask, so nothing else stops the ray or shortens the beams.
constexpr uint32_t kHeroMask = 1u << game::Layer::Player;

engine::Vec2 Origin(const engine::Handle<engine::LineRenderer>& beam) {
    const engine::LineRenderer* line = beam.get();
    return line ? line->transform().position() : engine::Vec2{};
}

void Draw(const engine::Handle<engine::LineRenderer>& beam, float length) {
    engine::LineRenderer* line = beam.get();
    if (!line) return;
    const engine::Vec2 from = line->transform().position();
    // Both points are in world space: a beam at x = 5 with length 3 ends at x = 2.
    const engine::Vec2 points[2] = {from, from + kAhead * length};
    line->SetPositions(points);
}
}  // namespace

void BossMedusaRangeAttack::OnEnter() {
    _boss.isIdle = false;
    attackTime = _boss.rangeAttackTime;
    _boss.PlayAnimation(_boss.rangeAttackAnimationName, true);
    currentDelayDmg = kFirstTickDelay;
    if (game::BossSound* sound = _boss.bossSound()) sound->SkillSound(0, true);
    _boss.SetBeamColours(engine::Color::White(), engine::Color::White());
}

void BossMedusaRangeAttack::OnUpdate() {
    const float dt = engine::Time::deltaTime;
    hit = engine::Physics2D::Raycast(Origin(_boss.rangeAttackLazer1), kAhead, detectRange, kHeroMask);
    _boss.PulseBeams(dt);
    // Full reach unless the ray finds the hero, in which case the beams end at him.
    float length = detectRange;
    engine::ParticleSystem* spark = _boss.efxHitPlayer.get();
    if (hit) {
        Damage(dt);
        if (spark) {
            spark->transform().SetPosition(hit.point);
            if (!spark->isPlaying()) spark->Play();
        }
        length = hit.distance;
    } else if (spark) {
        spark->Stop();
    }
    Draw(_boss.rangeAttackLazer1, length);
    Draw(_boss.rangeAttackLazer2, length + BossMedusa::kBeamGap);
    attackTime -= dt;
    if (attackTime > 0) return;
    _boss.GetWaitNextAttackTime();
    _boss.MakeAttack();
}

void BossMedusaRangeAttack::Damage(float dt) {
    // The delay runs only during contact, so a break pauses it and does not restart it. Held for
    // the full 1.5 s with the default values, ticks fall at about 0.15, 0.4, 0.65, 0.9, 1.15 and
    // 1.4 s, six in all.
    currentDelayDmg -= dt;
    if (currentDelayDmg > 0) return;
    currentDelayDmg = _boss.rangeAttackDelayDmg;
    if (engine::Collider2D* struck = hit.collider)
        if (auto* hero = struck->gameObject()->GetComponent<BaseCharacterTakeDamage>())
            hero->TakeDamage(_boss.rangeAttackDmg);
}

// Also covers an attack cut short, for instance by the killing blow, so no beam or looping sound
// outlasts the state.
void BossMedusaRangeAttack::OnExit() {
    if (engine::ParticleSystem* spark = _boss.efxHitPlayer.get()) spark->Stop();
    _boss.SetBeamColours(engine::Color::Clear(), engine::Color::Clear());
    if (game::BossSound* sound = _boss.bossSound()) sound->StopSound();
}

}  // namespace GameScripts
