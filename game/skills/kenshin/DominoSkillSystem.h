#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/player/PlayerItemCollect.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kenshin/DominoSkill1.h"
#include "game/skills/kenshin/ShurikenFan.h"

namespace GameScripts {

// Kenshin's kit. NINJUTSU calls up the shadow clone; SHURIKEN throws a fan of three bouncing shurikens
// from the throwing animation's event. While the clone is out it repeats the hero's base attacks and
// throws.
class DominoSkillSystem : public SkillSystem {
public:
    std::string animationAttackSkill2 = "animationAttackSkill2";
    std::string eventAttackSkill2 = "eventAttackSkill2";
    engine::Handle<PlayerItemCollect> playerItemCollect;
    engine::Handle<engine::GameObject> spawnSkill2Point;
    engine::Template skill1Template;  // the clone; one copy is made for the whole run
    engine::Template skill2Template;  // a shuriken
    float dartsAttackDegree = 90;

    DominoSkill1* clone() const { return _skill1.get(); }
    const ShurikenFan& shurikens() const { return _arrSkill2; }

    // SHURIKEN is released by the throwing animation's event, so without that animation in the rig (and
    // without a throw at the use) the skill would only spend mana.
    bool HasSkill(int index) const override;
    std::vector<AttackEvent> AttackEvents() const override;
    void ResetValue() override;
    void HandleEvent(engine::anim::TrackEntry& entry, const engine::anim::Event& e) override;
    void UseBaseAttack() override;
    void UseSkill2() override;
    void AttackSkill1() override;
    void AttackSkill2() override;

    void Awake() override;
    void Start() override;

private:
    void MakeClone();
    bool CanReleaseFan() const;

    engine::Handle<DominoSkill1> _skill1;
    ShurikenFan _arrSkill2;
};

}  // namespace GameScripts
