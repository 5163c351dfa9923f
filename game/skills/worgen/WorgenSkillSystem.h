#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundPlay.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/worgen/WorgenSkill1.h"
#include "game/skills/worgen/WorgenSkill2.h"

namespace GameScripts {

// Worgen's kit. RAGE turns him into the werewolf (its own controller, figure and claw strike) for the skill's
// duration; FEAST lets a pack of wolves loose from behind him, and ends when its time is over or when the last
// wolf has bitten or gone.
class WorgenSkillSystem : public SkillSystem {
public:
    static constexpr float kClawTime = 0.1f;        // the claw hit box stays on this long
    static constexpr float kPackBehind = 4;         // the wolves start this far behind the hero
    // The kit's skill sounds, in order.
    static constexpr int kRageSound = 0, kFeastSound = 1;

    engine::Handle<engine::ParticleSystem> ptcsEfxSkillSpawnAndDespawn;
    engine::Handle<engine::GameObject> gojSkill1AttackCollider;  // the claws, carrying a damage sender
    engine::Handle<WorgenSkill1> skill1;
    engine::Template skill2Template;  // a wolf
    engine::Handle<game::SoundPlay> skillSound;

    bool HasSkill(int index) const override { return index >= 0 && index <= 2; }
    const std::vector<engine::Handle<WorgenSkill2>>& wolves() const { return _arrWorgenSkill2; }
    int totalFeastSpawn() const { return _totalFeastSpawn; }

    void ResetValue() override;
    void OnSkillEnd(int skillIndex) override;
    void PlayAnimationBaseAttack() override;
    void UseSkill1() override;
    void UseSkill2() override;
    void AttackSkill1() override;
    void AttackSkill2() override;
    // One wolf fewer; the last one ends FEAST if it is still on.
    void OnFeastDespawn();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MakeWolves();
    void SetClaws(bool on);
    void ShowHero(bool shown);
    void PlayTransformation();
    void PlaySound(int index) const;

    std::vector<engine::Handle<WorgenSkill2>> _arrWorgenSkill2;
    int _totalFeastSpawn = 0;
    float _delayDisableSkill1AttackCollider = 0;
};

}  // namespace GameScripts
