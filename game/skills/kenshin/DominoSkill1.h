#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/CharacterController.h"
#include "game/player/HelpPlayerItemCollect.h"
#include "game/skills/SkillData.h"
#include "game/skills/kenshin/ShurikenFan.h"

namespace GameScripts {

class PlayerController;

// Kenshin's shadow clone: springs up at the hero, dashes to a lead ahead of him, then runs along with him,
// jumps on every tap, collects items for him and repeats his base attacks and shuriken throws until its own
// lifetime is over.
class DominoSkill1 : public CharacterController {
public:
    enum class NinjutsuState : int { Spawn = 0, FastMove = 1, NormalMove = 2, Despawn = 3 };

    static constexpr float kBaseAttackTime = 0.1f;  // the clone's hit box stays on this long
    static constexpr float kEfxDelay = 0.05f;       // from the spawn to the clone showing
    static constexpr float kLeadMargin = 0.1f;      // below offsetX minus this the clone dashes again

    engine::Handle<PlayerController> player;
    float duration = 0;
    std::vector<std::string> baseAttackAnimationName;
    std::string animationAttackSkill2 = "attackSkill1";
    std::string eventAttack = "eventAttack";
    std::string eventAttackSkill2 = "eventAttackSkill2";
    engine::Handle<HelpPlayerItemCollect> itemCollect;
    engine::Handle<engine::ParticleSystem> efxAppear;  // played as it comes and as it vanishes
    std::shared_ptr<SkillData> skillData;
    engine::Handle<engine::GameObject> baseAttackCollider;  // carries a damage sender aimed at enemies
    engine::Handle<engine::GameObject> spawnSkill2Point;
    engine::Template skill2Template;
    float offsetX = 3;
    float dartsAttackDegree = 90;

    // Twice the run's game speed.
    float fastRunSpeed() const;
    NinjutsuState currentNinjutsuState() const { return _currentNinjutsuState; }
    float currentDuration() const { return _currentDuration; }
    const ShurikenFan& shurikens() const { return _arrSkill2; }

    // Makes the clone's own shurikens next to it (same parent) from the hero's skill data.
    void Setup(const std::shared_ptr<SkillData>& data);
    void Spawn(engine::Vec2 position);
    void UseBaseAttack();
    void UseSkill2();
    void AttackSkill2();
    void ResetValue() override;
    // Back to hidden at once, with its shurikens.
    void Hide();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The hero's taps, as the one-frame signal: the hero consumes his own latched request.
    void ReadJumpRequest() override;

private:
    void HandleEvent(engine::anim::TrackEntry& entry, const engine::anim::Event& e);
    void StateStep();
    void currentNinjutsuState(NinjutsuState state);
    void BecomeVisible();
    void EnterDespawn();
    void PlaceOnHero();
    float Lead() const;
    void SetHitBox(bool on);
    void SetSimulated(bool simulated);
    engine::anim::AnimationState* Animation() const;

    ShurikenFan _arrSkill2;
    float _baseAttackTime = kBaseAttackTime;
    float _currentBaseAttackTime = 0;
    float _currentDuration = 0;
    float _efxDelay = 0;
    float _visibleAlpha = 1;
    NinjutsuState _currentNinjutsuState = NinjutsuState::FastMove;
    int _eventListener = 0;
};

}  // namespace GameScripts
