#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossAttackChooser.h"

namespace GameScripts {

// The final boss: a winged demon queen who never comes close. She alternates a barrage of orbs flying in
// from the right edge (5 at full health, up to 9 when nearly dead) and a single heavier bolt from her hand,
// neither more than twice in a row. Her orbs can be knocked back at her. Her death ends the game.
class BossLilith : public BaseBoss {
public:
    enum class AttackType { RangeAttackType1 = 0, RangeAttackType2 = 1 };
    static constexpr float kVolleySpacing = 0.25f;          // orbs of one volley, side by side
    static constexpr engine::Vec2 kSpawnBeyondEdge{1, 1.5f};  // how far beyond the right edge orbs appear

    BossLilith();
    ~BossLilith() override;

    int numberProjectileRangeAttackType1 = 5;
    AttackType currentAttackType = AttackType::RangeAttackType1;
    std::unique_ptr<game::SpineBaseState> stateReadyRangeAttackType;
    std::unique_ptr<game::SpineBaseState> stateRangeAttack1;
    std::unique_ptr<game::SpineBaseState> stateRangeAttack2;
    std::string rangeAttackType1_1Name = "rangeAttack1_1";
    std::string rangeAttackType1_2Name = "rangeAttack1_2";
    std::string rangeAttackType1_3Name = "rangeAttack1_3";
    std::string rangeAttackType2Name = "rangeAttack2";
    engine::Handle<engine::GameObject> damageObjectSpawnPoint;
    std::vector<engine::Vec2> listRangeOffsetXAttackSkill1;  // (min, max) heights from the camera's y

    int attackType1Count() const { return _chooser.firstCount; }
    int attackType2Count() const { return _chooser.secondCount; }

    void MakeAttack() override;
    void AttackSkill1(int indexSpawn);
    void AttackSkill2();
    void OnHurt(int currentHealth, int fullHealth) override;

    void Awake() override;

protected:
    void OnPlayerReborn() override;

private:
    BossAttackChooser _chooser;
};

}  // namespace GameScripts
