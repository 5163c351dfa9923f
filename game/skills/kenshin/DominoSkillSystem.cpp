/*
 * Runs the two skills from objects made once in Awake and reused: a clone, and a fan of shurikens
 * that is hidden and thrown again. UseSkill2 starts the throwing animation, and the animation's
 * event comes back through HandleEvent to AttackSkill2, which releases the fan. While
 * _skill1Duration is above 0, base attacks and throws are passed on to the clone as well.
 */
#include "game/skills/kenshin/DominoSkillSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/PlayerController.h"

namespace GameScripts {

void DominoSkillSystem::Awake() {
    SkillSystem::Awake();
    MakeClone();
    // The fan hangs under the hero's parent, not the hero, so shurikens in flight are not dragged
    // along by his movement.
    _arrSkill2 = MakeShurikenFan(skill2Template, transform().parent(), skillData->skill2, dartsAttackDegree);
}

void DominoSkillSystem::Start() {
    if (!CanReleaseFan())
        engine::Log::Warning("DominoSkillSystem on {}: the rig has no \"{}\" animation, SHURIKEN is unavailable",
                             gameObject()->name(), animationAttackSkill2);
    SkillSystem::Start();
}

bool DominoSkillSystem::HasSkill(int index) const {
    if (index == 2) return CanReleaseFan();
    return index == 0 || index == 1;
}

std::vector<SkillSystem::AttackEvent> DominoSkillSystem::AttackEvents() const {
    std::vector<AttackEvent> events = SkillSystem::AttackEvents();
    events.push_back({animationAttackSkill2, eventAttackSkill2});
    return events;
}

// A skill that triggers on use needs no animation event, so the rig is looked at only for the
// other trigger types. No animation state counts as no animation.
bool DominoSkillSystem::CanReleaseFan() const {
    if (skillData && skillData->skill2.triggerType == SkillInfo::TriggerType::TriggerOnUse) return true;
    const auto* state = HeroAnimation();
    return state && state->Data().FindAnimation(animationAttackSkill2) != nullptr;
}

// If no clone could be made, _skill1 stays empty, and the methods that use it test for that.
void DominoSkillSystem::MakeClone() {
    auto* twin = MakeFigure<DominoSkill1>(skill1Template, "DominoSkill1");
    if (!twin) return;
    twin->player = playerController;
    if (twin->itemCollect) twin->itemCollect->playerItemCollect(playerItemCollect.get());
    // The lifetime is fixed by skill 1's level when the hero is built.
    twin->duration = skillData->skill1.duration();
    twin->Setup(skillData);
    twin->Hide();
    _skill1 = twin;
}

void DominoSkillSystem::ResetValue() {
    SkillSystem::ResetValue();
    if (_skill1) _skill1->Hide();
    HideShurikenFan(_arrSkill2);
}

void DominoSkillSystem::HandleEvent(engine::anim::TrackEntry& entry, const engine::anim::Event& e) {
    SkillSystem::HandleEvent(entry, e);
    if (e.Name() == eventAttackSkill2) AttackSkill2();
}

void DominoSkillSystem::UseBaseAttack() {
    // Tested here as well as in the base class, so that the clone does not copy an attack the hero
    // was refused.
    if (!IsCanUseBaseAttack()) return;
    SkillSystem::UseBaseAttack();
    if (_skill1Duration > 0 && _skill1) _skill1->UseBaseAttack();
}

void DominoSkillSystem::UseSkill2() {
    if (!IsCanUseSkill2()) return;
    SkillSystem::UseSkill2();
    // Playing the animation throws nothing by itself; the stars leave when its event arrives.
    PlayOnce(HeroAnimation(), kSkill2Track, animationAttackSkill2);
    if (_skill1Duration > 0 && _skill1) _skill1->UseSkill2();
}

void DominoSkillSystem::AttackSkill1() {
    if (_skill1) _skill1->Spawn(transform().position());
}

void DominoSkillSystem::AttackSkill2() {
    const engine::GameObject* point = spawnSkill2Point.get();
    ThrowShurikenFan(_arrSkill2, point ? point->transform().position() : transform().position());
}

}  // namespace GameScripts
