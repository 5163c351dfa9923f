#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PoolKey.h"
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossAttackChooser.h"

namespace GameScripts {

class BossMoveForward;
class BossMoveBackward;

// The pattern three bosses share: between idle pauses it either charges the hero for a melee blow and
// falls back, or makes its kind's ranged attack, never the same way more than twice in a row.
class BossTypeA : public BaseBoss {
public:
    enum class AttackType { MeleAttack = 0, RangeAttack = 1 };

    BossTypeA();
    ~BossTypeA() override;

    std::unique_ptr<BossMoveForward> moveForwardState;
    std::unique_ptr<BossMoveBackward> moveBackwardState;
    std::unique_ptr<game::SpineBaseState> meleAttackState;   // made by each kind
    std::unique_ptr<game::SpineBaseState> rangeAttackState;  // made by each kind
    std::string meleAttackAnimationName = "meleAttack";
    std::string rangeAttackAnimationName = "rangeAttack";
    engine::Handle<engine::ParticleSystem> ptsSoulEscape;
    engine::Handle<engine::GameObject> gojMeleAttackCollider;
    float meleAttackDuration = 0.1f;
    float offsetRangeAttackPosY = 0;  // height of the firing point in the rig frame
    engine::Handle<engine::GameObject> damageObjectSpawnPoint;
    // The kind's death effect, taken from the effect pool at the boss raised by deathEffectLift.
    CustomPool::PoolKey deathEffectKey = CustomPool::PoolKey::None;
    float deathEffectLift = 0;

    int currentMeleAttackCount() const { return _chooser.firstCount; }
    int currentRangeAttackCount() const { return _chooser.secondCount; }
    AttackType currentAttackType() const { return _currentAttackType; }

    void MakeAttack() override;
    void OnMoveForwardComplete() override;
    void OnGonnaDieState() override;
    void OnDieState() override;
    // A firing point: x as for an idle point, at offsetRangeAttackPosY; stored as the idle point.
    engine::Vec2 GetRangeAttackPos();
    // One shot of `key` from the enemy pool at damageObjectSpawnPoint.
    void AttackSkill1(CustomPool::PoolKey key) const;
    void SetMeleHitBox(bool on) const;

    void Awake() override;

protected:
    // The first state of the kind's ranged attack.
    virtual game::SpineBaseState* FirstRangeAttackState() { return rangeAttackState.get(); }
    void OnPlayerReborn() override;

private:
    BossAttackChooser _chooser;
    AttackType _currentAttackType = AttackType::MeleAttack;
};

}  // namespace GameScripts
