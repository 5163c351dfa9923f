/*
 * Adds Raven's two skills to the shared skill system. While the first lasts, base attacks play a
 * tide animation, and AttackSkill1 switches on a hit box that Update switches off shortly after.
 * The second shows a ship that is made once in Awake and reused for each call. The hit box and the
 * ship carry their own damage, set from the skill data at the start.
 */
#include "game/skills/raven/RavenSkillSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/DamageMessage.h"

namespace GameScripts {

void RavenSkillSystem::Awake() {
    SkillSystem::Awake();
    if (gojTideAttackCollider)
        if (auto* hitBox = gojTideAttackCollider->GetComponent<DamageMessage>()) hitBox->damage = skillData->skill1.damage();
    MakeShip();
}

void RavenSkillSystem::MakeShip() {
    auto* ship = MakeFigure<RavenSkill2>(projectileSkill2, "RavenSkill2");
    // When no ship could be made, _ship stays null, and the second skill's attack does nothing.
    if (!ship) return;
    ship->totalDuration = skillData->skill2.duration();
    ship->damage = skillData->skill2.damage();
    ship->gameObject()->SetActive(false);
    _ship = ship;
}

void RavenSkillSystem::Update() {
    BaseUpdate();
    // Zero or less means no strike is running. From 0.1 s with frames of 0.04 s the timer goes
    // 0.06, 0.02, -0.02, and the box goes off once, on the third frame.
    if (_delayDisableTideAttackCollider <= 0) return;
    _delayDisableTideAttackCollider -= engine::Time::deltaTime;
    if (_delayDisableTideAttackCollider <= 0) SetTideHitBox(false);
}

void RavenSkillSystem::ResetValue() {
    SkillSystem::ResetValue();
    _delayDisableTideAttackCollider = 0;
    SetTideHitBox(false);
    if (_ship) _ship->Hide();
}

bool RavenSkillSystem::tideHitBoxOn() const {
    return gojTideAttackCollider && gojTideAttackCollider->activeSelf();
}

void RavenSkillSystem::SetTideHitBox(bool on) {
    if (gojTideAttackCollider) gojTideAttackCollider->SetActive(on);
}

void RavenSkillSystem::PlaySound(int clip) {
    if (skillSound) skillSound->PlayOneShot(clip);
}

// ---- TIDE ----

std::vector<SkillSystem::AttackEvent> RavenSkillSystem::AttackEvents() const {
    std::vector<AttackEvent> events = SkillSystem::AttackEvents();
    events.push_back({animationBaseAttackSkill1, eventAttack});
    return events;
}

void RavenSkillSystem::UseSkill1() {
    // Tested here as well, so that a refused use does not start the buff pose.
    if (!IsCanUseSkill1()) return;
    SkillSystem::UseSkill1();
    if (auto* state = HeroAnimation()) state->SetAnimation(kBaseAttackTrack, animationBuffSkill1, true);
}

void RavenSkillSystem::OnSkillEnd(int skillIndex) {
    SkillSystem::OnSkillEnd(skillIndex);
    if (skillIndex != 1) return;
    // The buff pose loops on this track and would go on after the skill without this.
    if (auto* state = HeroAnimation()) state->SetEmptyAnimation(kBaseAttackTrack, 0);
}

void RavenSkillSystem::PlayAnimationBaseAttack() {
    auto* state = HeroAnimation();
    if (_skill1Duration <= 0 || !state) return SkillSystem::PlayAnimationBaseAttack();
    state->SetAnimation(kBaseAttackTrack, animationBaseAttackSkill1, false);
    // The strike replaced the looping pose, so the pose is queued to return when the strike ends.
    state->AddAnimation(kBaseAttackTrack, animationBuffSkill1, true, 0);
}

void RavenSkillSystem::AttackSkill1() {
    if (IsDead()) return;
    SetTideHitBox(true);
    // A strike that comes while the box is on starts the time over; times do not add up.
    _delayDisableTideAttackCollider = kTideHitTime;
    if (tideSpray) tideSpray->Play();
    PlaySound(kTideSound);
}

// ---- GHOSTSHIP ----

void RavenSkillSystem::UseSkill2() {
    if (!IsCanUseSkill2()) return;
    SkillSystem::UseSkill2();
    PlayOnce(HeroAnimation(), kSkill2Track, animationAttackSkill2);
}

void RavenSkillSystem::AttackSkill2() {
    if (!_ship) return;
    // With the hero at x 20 and the default offset, the ship appears at x 17, y 0.
    _spawnSkillPos = {transform().position().x + offsetSpawnSkill2.x, offsetSpawnSkill2.y};
    _ship->Show(_spawnSkillPos);
    PlaySound(kShipSound);
}

}  // namespace GameScripts
