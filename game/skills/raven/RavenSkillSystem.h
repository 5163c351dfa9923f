#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundPlay.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/raven/RavenSkill2.h"

namespace GameScripts {

// Raven's kit. TIDE holds a buff pose and turns each base attack into a wide tide strike; GHOSTSHIP calls
// up the ghost ship that speeds the run up while it rams the enemies in its way.
class RavenSkillSystem : public SkillSystem {
public:
    static constexpr float kTideHitTime = 0.1f;  // the tide hit box stays on this long
    static constexpr int kTideSound = 0;
    static constexpr int kShipSound = 1;

    std::string animationBaseAttackSkill1 = "attackSkill1";
    std::string animationBuffSkill1 = "buffSkill1";
    std::string animationAttackSkill2 = "attackSkill2";
    engine::Handle<engine::GameObject> gojTideAttackCollider;  // carries a damage sender aimed at enemies
    engine::Handle<engine::ParticleSystem> tideSpray;           // foam thrown up by each tide strike
    // Where the ship is shown: x relative to the hero, y absolute (the ship sails on the sea line, whether
    // he is on the ground or in the air).
    engine::Vec2 offsetSpawnSkill2{-3, 0};
    engine::Template projectileSkill2;  // the ship; one copy is made for the whole run
    engine::Handle<game::SoundPlay> skillSound;

    RavenSkill2* ship() const { return _ship.get(); }
    bool tideHitBoxOn() const;

    bool HasSkill(int index) const override { return index >= 0 && index <= 2; }
    // The tide strike lands at the attack event of its own attack animation.
    std::vector<AttackEvent> AttackEvents() const override;
    void ResetValue() override;
    void OnSkillEnd(int skillIndex) override;
    void PlayAnimationBaseAttack() override;
    void UseSkill1() override;
    void UseSkill2() override;
    void AttackSkill1() override;
    void AttackSkill2() override;

    void Awake() override;
    void Update() override;

private:
    void MakeShip();
    void SetTideHitBox(bool on);
    void PlaySound(int clip);

    engine::Handle<RavenSkill2> _ship;
    engine::Vec2 _spawnSkillPos{};
    float _delayDisableTideAttackCollider = 0;
};

}  // namespace GameScripts
