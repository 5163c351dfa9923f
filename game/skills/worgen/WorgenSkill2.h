#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/BaseCharacterController.h"
#include "game/skills/worgen/FeastBite.h"

namespace GameScripts {

class WorgenSkillSystem;

// One wolf of Worgen's pack: runs beside the hero on its own, at a speed it changes now and then (slower when
// it has drifted ahead, faster when it has dropped behind), jumps at random when it is the faster, and is used
// up by its first accepted bite or when its lifetime is over.
class WorgenSkill2 : public BaseCharacterController {
public:
    enum class FeastState : int { RandomSpeed = 0, ConstantSpeed = 1 };

    static constexpr engine::FloatRange kJumpTime{0.01f, 2.5f};
    static constexpr engine::FloatRange kConstantSpeedTime{1.5f, 5.f};
    static constexpr engine::FloatRange kSlowerBy{1, 2};  // below the game speed, when too far ahead
    static constexpr engine::FloatRange kFasterBy{2, 5};  // above it otherwise
    static constexpr engine::Vec2 kVanishOffset{1, 1};

    engine::Handle<WorgenSkillSystem> worgenSkillSystem;
    float liveTime = 0;
    engine::Handle<FeastBite> damageMessage;
    float frontOffsetX = 3, backOffsetX = 3;
    engine::Template vanishTemplate;  // copied at start, beside the wolf, so it plays on after the wolf hides
    engine::Handle<engine::GameObject> player;  // the hero

    FeastState currentFeastState() const { return _currentFeastState; }
    float currentLiveTime() const { return _currentLiveTime; }
    float constantSpeedTime() const { return _constantSpeedTime; }
    bool isOut() const { return gameObject()->activeSelf(); }
    engine::ParticleSystem* vanishEfx() const { return _vanishEfx.get(); }

    void Spawn(engine::Vec2 position);
    // Vanishes with its effect and tells its owner; nothing when it is not out.
    void Despawn();
    // Hidden at once, without the effect or the owner's count (a reset).
    void Hide();

    void Awake() override;
    // Each spawn resets the wolf; the first one must not be undone by a late start.
    void Start() override {}
    void Update() override;

private:
    void currentFeastState(FeastState state);
    void StepJump(float gameSpeed);
    void StepSpeed();
    bool DriftedTooFar() const;
    float HeroX() const;

    engine::Handle<engine::ParticleSystem> _vanishEfx;
    float _jumpTime = 0;
    bool _isDoubleJump = false;
    float _constantSpeedTime = 0;
    float _currentLiveTime = 0;
    FeastState _currentFeastState = FeastState::ConstantSpeed;
};

}  // namespace GameScripts
