/*
 * Runs two skills on top of the base SkillSystem: an aura object that is switched on and off, and
 * blades taken from a pool by distance run. Awake gives the aura its damage, Start fills the pool
 * and links its blades to this system, and Update drops further blades while skill 2 lasts. Blades
 * go back through OnSkill2Despawn, called by the blade itself or by ResetValue.
 */
#include "game/skills/edger/Char1SkillSystem.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageManager.h"
#include "game/player/PlayerController.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void Char1SkillSystem::Awake() {
    SkillSystem::Awake();
    if (gojAttackSkill1)
        if (auto* aura = gojAttackSkill1->GetComponent<Char1Skill1>()) aura->damage = skillData->skill1.damage();
}

void Char1SkillSystem::Start() {
    // The blades are the run's: beside the hero, under the game controller.
    engine::GameObject* owner = transform().parent() ? transform().parent()->gameObject() : nullptr;
    _poolSkill2.Init(skill2Template, kBladesMadeInAdvance, true, owner);
    for (const auto& copy : _poolSkill2.listObjects())
        if (auto* blade = copy ? copy->GetComponent<Char1Skill2>() : nullptr) SetUpBlade(*blade);
    SkillSystem::Start();
}

void Char1SkillSystem::SetUpBlade(Char1Skill2& blade) {
    // Makes repeated calls harmless: SpawnSkill2 passes in each blade it takes, and without this
    // check a reused one would be listed in _blades again.
    if (blade.skillSystem.get() == this) return;
    _blades.emplace_back(&blade);
    blade.skillSystem = this;
    blade.sound = skillSound;
    if (blade.damageMessage) blade.damageMessage->damage = skillData->skill2.damage();
}

void Char1SkillSystem::Update() {
    BaseUpdate();
    // A blade dropped at x = 10 allows the next one past 12. The mark then moves to where the hero
    // is, not to 12, so a long frame still drops a single blade.
    if (_skill2Duration > 0 && HeroX() > _currentPosXSpawnSkill2 + _distanceSpawnSkill2) SpawnSkill2();
}

void Char1SkillSystem::OnGameStateChange(GameState state) {
    SkillSystem::OnGameStateChange(state);
    // A new stage puts the hero somewhere else: the spacing starts from there.
    if (state == GameState::ComeInPortal) _currentPosXSpawnSkill2 = HeroX();
}

void Char1SkillSystem::ResetValue() {
    SkillSystem::ResetValue();
    SetAura(false);
    ClearAuraTrack();
    // Goes through _blades because the pool's own list lacks the blades that are out; the inactive
    // ones are skipped.
    for (const auto& blade : _blades)
        if (blade && blade->gameObject()->activeSelf()) OnSkill2Despawn(blade.get());
}

// ---- FURY ----

void Char1SkillSystem::UseSkill1() {
    if (!IsCanUseSkill1()) return;
    SkillSystem::UseSkill1();
    if (auto* state = HeroAnimation()) state->SetAnimation(kAuraTrack, animationAttackSkill1, true);
    MessageManager::Broadcast(MessageName::GameSpeedChange, kFurySpeedFactor, true);
    PlaySound(kFurySound);
}

void Char1SkillSystem::AttackSkill1() { SetAura(true); }

void Char1SkillSystem::OnSkillEnd(int skillIndex) {
    SkillSystem::OnSkillEnd(skillIndex);
    if (skillIndex != 1) return;
    SetAura(false);
    ClearAuraTrack();
    MessageManager::Broadcast(MessageName::GameSpeedChange, 1.f, true);
}

void Char1SkillSystem::SetAura(bool on) {
    if (gojAttackSkill1) gojAttackSkill1->SetActive(on);
}

void Char1SkillSystem::ClearAuraTrack() {
    if (auto* state = HeroAnimation()) state->SetEmptyAnimation(kAuraTrack, 0);
}

// ---- FLASH ----

void Char1SkillSystem::UseSkill2() {
    if (!IsCanUseSkill2()) return;
    SkillSystem::UseSkill2();
    SpawnSkill2();
}

void Char1SkillSystem::SpawnSkill2() {
    // Marked before the pool is asked, so when it gives no blade the next try still waits a full
    // spacing.
    _currentPosXSpawnSkill2 = HeroX();
    Char1Skill2* blade = _poolSkill2.Spawn(false);
    if (!blade) return;
    // The pool may have grown: a new blade gets the same set-up as the ones made in advance.
    SetUpBlade(*blade);
    blade->Spawn();
    PlaySound(kFlashSound);
}

void Char1SkillSystem::OnSkill2Despawn(Char1Skill2* skill2) { _poolSkill2.Despawn(skill2); }

// ---- helpers ----

void Char1SkillSystem::PlaySound(int index) const {
    if (skillSound) skillSound->PlayOneShot(index);
}

float Char1SkillSystem::HeroX() const { return transform().position().x; }

}  // namespace GameScripts
