#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/thor/Char2Skill1.h"
#include "game/skills/thor/Char2Skill2.h"

namespace GameScripts {

// Thor's kit. CHAIN turns his base attacks into chain lightning through up to three enemies in view; WRATH
// brings the storm cloud that rides along the top of the view striking the enemies below it.
class Char2SkillSystem : public SkillSystem {
public:
    std::string animationAttackSkill1 = "animationAttackSkill1";
    engine::Handle<Char2Skill1> skill1;                 // the chain, on the hero
    engine::Template skill2Template;                    // the cloud; one copy is made for the whole run
    engine::Handle<engine::ParticleSystem> ptcsEfxSkill2;  // the crackling aura while CHAIN lasts

    Char2Skill2* cloud() const { return _skill2.get(); }

    bool HasSkill(int index) const override { return index >= 0 && index <= 2; }
    std::vector<AttackEvent> AttackEvents() const override;
    void ResetValue() override;
    void OnSkillEnd(int skillIndex) override;
    void PlayAnimationBaseAttack() override;
    void UseSkill1() override;
    void AttackSkill1() override;
    void AttackSkill2() override;

    void Awake() override;

private:
    void MakeCloud();

    engine::Handle<Char2Skill2> _skill2;
};

}  // namespace GameScripts
