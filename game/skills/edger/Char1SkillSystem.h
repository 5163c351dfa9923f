#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/audio/SoundPlay.h"
#include "game/core/ComponentPooling.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/edger/Char1Skill1.h"
#include "game/skills/edger/Char1Skill2.h"

namespace GameScripts {

// Edger's kit. FURY wraps him in a whirling blade aura and makes him run at one and a half times the game
// speed; FLASH drops a blade from the sky at the use and one more for every 2 units he runs while it lasts.
class Char1SkillSystem : public SkillSystem {
public:
    static constexpr int kAuraTrack = 6;
    static constexpr float kFurySpeedFactor = 1.5f;
    static constexpr float kDistanceSpawnSkill2 = 2;
    static constexpr int kBladesMadeInAdvance = 10;
    // The kit's skill sounds, in order.
    static constexpr int kFurySound = 0, kFlashSound = 1;

    std::string animationAttackSkill1 = "animationAttackSkill1";
    engine::Handle<engine::GameObject> gojAttackSkill1;  // the aura, carrying a Char1Skill1
    engine::Template skill2Template;                     // a blade
    engine::Handle<game::SoundPlay> skillSound;

    bool HasSkill(int index) const override { return index >= 0 && index <= 2; }
    // Every blade the pool has made, in the pool or out.
    const std::vector<engine::Handle<Char1Skill2>>& blades() const { return _blades; }
    float currentPosXSpawnSkill2() const { return _currentPosXSpawnSkill2; }

    void OnGameStateChange(GameState state) override;
    void ResetValue() override;
    void OnSkillEnd(int skillIndex) override;
    void UseSkill1() override;
    void UseSkill2() override;
    void AttackSkill1() override;
    // A blade is back in the pool.
    void OnSkill2Despawn(Char1Skill2* skill2);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SpawnSkill2();
    void SetUpBlade(Char1Skill2& blade);
    void SetAura(bool on);
    void ClearAuraTrack();
    void PlaySound(int index) const;
    float HeroX() const;

    CustomPool::ComponentPooling<Char1Skill2> _poolSkill2;
    std::vector<engine::Handle<Char1Skill2>> _blades;  // the pool does not keep the ones that are out
    float _currentPosXSpawnSkill2 = 0;
    float _distanceSpawnSkill2 = kDistanceSpawnSkill2;
};

}  // namespace GameScripts
