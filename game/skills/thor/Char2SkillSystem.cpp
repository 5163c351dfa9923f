/*
 * Connects Thor's two skills to the shared skill system. The chain is a component that
 * AttackSkill1 fires, while the cloud is made once in Awake and sent out anew by each
 * AttackSkill2. Both get their damage at the start, and ResetValue stops both.
 */
#include "game/skills/thor/Char2SkillSystem.h"

#include "engine/core/GameObject.h"

namespace GameScripts {

void Char2SkillSystem::Awake() {
    SkillSystem::Awake();
    if (skill1) skill1->damage = skillData->skill1.damage();
    MakeCloud();
}

void Char2SkillSystem::MakeCloud() {
    auto* storm = MakeFigure<Char2Skill2>(skill2Template, "Char2Skill2");
    // Without a cloud _skill2 stays null, and the calls that use it are skipped.
    if (!storm) return;
    storm->durationTime = skillData->skill2.duration();
    storm->damage = skillData->skill2.damage();
    _skill2 = storm;
}

std::vector<SkillSystem::AttackEvent> Char2SkillSystem::AttackEvents() const {
    std::vector<AttackEvent> events = SkillSystem::AttackEvents();
    // Added to the base list, so ordinary attacks keep their own events.
    events.push_back({animationAttackSkill1, eventAttack});
    return events;
}

void Char2SkillSystem::ResetValue() {
    SkillSystem::ResetValue();
    if (skill1) skill1->ResetValue();
    if (_skill2) _skill2->ResetValue();
    if (ptcsEfxSkill2) ptcsEfxSkill2->Stop(true);
}

void Char2SkillSystem::PlayAnimationBaseAttack() {
    if (_skill1Duration > 0) PlayOnce(HeroAnimation(), kBaseAttackTrack, animationAttackSkill1);
    else SkillSystem::PlayAnimationBaseAttack();
}

void Char2SkillSystem::UseSkill1() {
    // Tested before the base call so that a refused use does not start the aura.
    if (!IsCanUseSkill1()) return;
    SkillSystem::UseSkill1();
    if (ptcsEfxSkill2) ptcsEfxSkill2->Play();
}

void Char2SkillSystem::OnSkillEnd(int skillIndex) {
    SkillSystem::OnSkillEnd(skillIndex);
    if (skillIndex == 1 && ptcsEfxSkill2) ptcsEfxSkill2->Stop();
}

void Char2SkillSystem::AttackSkill1() {
    if (skill1) skill1->Attack();
}

void Char2SkillSystem::AttackSkill2() {
    if (_skill2) _skill2->Spawn();
}

}  // namespace GameScripts
