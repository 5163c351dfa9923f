/*
 * Runs a hero's two skills on top of the base skill system: the first puts a werewolf figure in
 * his place with a briefly live claw hit box, the second releases a pack of wolves. The wolves are
 * made once in Awake, kept hidden and used again for each cast. UseSkill1 and UseSkill2 start a
 * skill, AttackSkill1 and AttackSkill2 carry out its strike, and OnSkillEnd undoes the change of
 * figure. OnFeastDespawn counts the pack down and can end the second skill before its time.
 */
#include "game/skills/worgen/WorgenSkillSystem.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/PlayerController.h"
#include "game/player/SendTriggerDamageMessage.h"

namespace GameScripts {

// ---- life cycle ----

void WorgenSkillSystem::Awake() {
    SkillSystem::Awake();
    if (gojSkill1AttackCollider)
        if (auto* claws = gojSkill1AttackCollider->GetComponent<SendTriggerDamageMessage>())
            claws->damage = skillData->skill1.damage();
    MakeWolves();
}

void WorgenSkillSystem::MakeWolves() {
    // The pack's size and the wolves' lifetimes come from FEAST's level when the hero is built.
    SkillInfo& feast = skillData->skill2;
    // Each wolf lives 0.1 s longer than the one before, so the pack doesn't vanish in one frame:
    // with a duration of 5, three wolves get 5.0, 5.1 and 5.2.
    for (int i = 0; i < feast.addtionalDataInt1(); ++i) {
        auto* wolf = MakeFigure<WorgenSkill2>(skill2Template, "WorgenSkill2");
        // A figure that can't be made ends the loop, and the pack keeps the wolves made so far.
        if (!wolf) return;
        wolf->worgenSkillSystem = this;
        wolf->liveTime = feast.duration() + 0.1f * static_cast<float>(i);
        wolf->player = gameObject();
        if (wolf->damageMessage) wolf->damageMessage->damage = feast.damage();
        wolf->Hide();
        _arrWorgenSkill2.emplace_back(wolf);
    }
}

void WorgenSkillSystem::Start() {
    if (skill1 && skill1->skeletonAnimation) ListenToEvents(skill1->skeletonAnimation.get());
    SkillSystem::Start();
}

void WorgenSkillSystem::Update() {
    BaseUpdate();
    // Zero means no strike is running. A new strike sets the timer back to the full kClawTime, so
    // overlapping strikes lengthen the hit box's time and don't add up.
    if (_delayDisableSkill1AttackCollider > 0) {
        _delayDisableSkill1AttackCollider -= engine::Time::deltaTime;
        if (_delayDisableSkill1AttackCollider <= 0) SetClaws(false);
    }
}

void WorgenSkillSystem::ResetValue() {
    SkillSystem::ResetValue();
    ShowHero(true);
    if (skill1) skill1->Despawn();
    SetClaws(false);
    _delayDisableSkill1AttackCollider = 0;
    for (const auto& wolf : _arrWorgenSkill2)
        if (wolf) wolf->Hide();
    // With the count at zero, OnFeastDespawn ignores a wolf that reports after the reset.
    _totalFeastSpawn = 0;
    if (ptcsEfxSkillSpawnAndDespawn) ptcsEfxSkillSpawnAndDespawn->Stop(true);
}

// ---- RAGE ----

void WorgenSkillSystem::UseSkill1() {
    if (!IsCanUseSkill1()) return;
    SkillSystem::UseSkill1();
    PlayTransformation();
    PlaySound(kRageSound);
    if (skill1) skill1->Spawn();
    ShowHero(false);
}

void WorgenSkillSystem::PlayAnimationBaseAttack() {
    // While the werewolf is out, the melee animation must play on his figure, because the hero's
    // own is switched off.
    if (_skill1Duration > 0 && skill1 && skill1->isSpawned()) skill1->PlayAnimMeleeAttack();
    else SkillSystem::PlayAnimationBaseAttack();
}

void WorgenSkillSystem::AttackSkill1() {
    if (IsDead()) return;
    SetClaws(true);
    _delayDisableSkill1AttackCollider = kClawTime;
}

void WorgenSkillSystem::OnSkillEnd(int skillIndex) {
    SkillSystem::OnSkillEnd(skillIndex);
    if (skillIndex != 1) return;
    PlayTransformation();
    ShowHero(true);
    if (skill1) skill1->Despawn();
}

// The hero's own controller and figure, or the werewolf's in their place; the body is the same throughout.
void WorgenSkillSystem::ShowHero(bool shown) {
    PlayerController* hero = playerController.get();
    if (!hero) return;
    hero->SetEnabled(shown);
    if (auto* figure = hero->GetComponent<engine::anim::SkeletonRenderer>()) figure->SetEnabled(shown);
}

void WorgenSkillSystem::SetClaws(bool on) {
    if (gojSkill1AttackCollider) gojSkill1AttackCollider->SetActive(on);
}

// ---- FEAST ----

void WorgenSkillSystem::UseSkill2() {
    if (!IsCanUseSkill2()) return;
    SkillSystem::UseSkill2();
    PlayTransformation();
    PlaySound(kFeastSound);
}

void WorgenSkillSystem::AttackSkill2() {
    // The count is set before the first Spawn, so a wolf that reports at once is already counted.
    _totalFeastSpawn = static_cast<int>(_arrWorgenSkill2.size());
    const engine::Vec2 at = transform().position() - engine::Vec2{kPackBehind, 0};
    for (const auto& wolf : _arrWorgenSkill2)
        if (wolf) wolf->Spawn(at);
}

void WorgenSkillSystem::OnFeastDespawn() {
    if (_totalFeastSpawn <= 0) return;
    --_totalFeastSpawn;
    // The last wolf gone ends the pack through the skill system, with its one end effect.
    if (_totalFeastSpawn == 0 && _skill2Duration > 0) {
        // Clearing the time first keeps this branch from ending the same cast twice.
        _skill2Duration = 0;
        OnSkillEnd(2);
    }
}

// ---- looks ----

void WorgenSkillSystem::PlayTransformation() {
    if (ptcsEfxSkillSpawnAndDespawn) ptcsEfxSkillSpawnAndDespawn->Play();
}

void WorgenSkillSystem::PlaySound(int index) const {
    if (skillSound) skillSound->PlayOneShot(index);
}

}  // namespace GameScripts
