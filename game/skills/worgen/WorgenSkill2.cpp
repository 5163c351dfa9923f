/*
 * Runs one reusable wolf: Spawn places and resets it, Update counts down its life, moves it and
 * then steps its jumps and speed, and Despawn or Hide puts it away by deactivating its object. Its
 * speed is held for a drawn time, and drawn again early if it strays too far from the hero. Being
 * active is what counts as being out.
 */
#include "game/skills/worgen/WorgenSkill2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/player/RunSpeed.h"
#include "game/skills/worgen/WorgenSkillSystem.h"

namespace GameScripts {

namespace {
float Draw(engine::FloatRange r) { return engine::Random::Range(r.min, r.max); }
}  // namespace

// Makes the effect once and keeps it for later spawns; without a template the wolf vanishes with
// no effect.
void WorgenSkill2::Awake() {
    BaseCharacterController::Awake();
    engine::GameObject* efx = vanishTemplate ? vanishTemplate.Instantiate(transform().parent()) : nullptr;
    if (efx) _vanishEfx = efx->GetComponentInChildren<engine::ParticleSystem>(true);
}

// The position must be set before the speed is drawn, since that draw compares the wolf's x with
// the hero's. The old effect is stopped in case the wolf returns while it still plays.
void WorgenSkill2::Spawn(engine::Vec2 position) {
    transform().SetPosition(position);
    ResetValue();
    if (_vanishEfx) _vanishEfx->Stop(true);
    _jumpTime = Draw(kJumpTime);
    _isDoubleJump = false;
    _currentLiveTime = liveTime;
    currentFeastState(FeastState::RandomSpeed);
    gameObject()->SetActive(true);
}

void WorgenSkill2::Despawn() {
    // Keeps the owner from being told twice about the same wolf.
    if (!isOut()) return;
    if (_vanishEfx) {
        _vanishEfx->transform().SetPosition(transform().position() + kVanishOffset);
        _vanishEfx->Play();
    }
    gameObject()->SetActive(false);
    if (worgenSkillSystem) worgenSkillSystem->OnFeastDespawn();
}

void WorgenSkill2::Hide() {
    _currentLiveTime = 0;
    gameObject()->SetActive(false);
}

// RandomSpeed lasts only for this call: it draws a speed and goes straight on to ConstantSpeed.
// With a front offset of 3, a wolf at 20 and the hero at 16 is too far ahead (16 < 17), so at game
// speed 10 it gets 8 to 9; otherwise 12 to 15.
void WorgenSkill2::currentFeastState(FeastState state) {
    _currentFeastState = state;
    if (state == FeastState::ConstantSpeed) {
        _constantSpeedTime = Draw(kConstantSpeedTime);
        return;
    }
    const float g = CurrentGameSpeed();
    const bool tooFarAhead = HeroX() < transform().position().x - frontOffsetX;
    currentSpeed = tooFarAhead ? g - Draw(kSlowerBy) : g + Draw(kFasterBy);
    currentFeastState(FeastState::ConstantSpeed);
}

void WorgenSkill2::Update() {
    _currentLiveTime -= engine::Time::deltaTime;
    if (_currentLiveTime <= 0) return Despawn();
    BaseCharacterController::Update();
    if (!isOut()) return;  // bitten on its way
    StepJump(CurrentGameSpeed());
    StepSpeed();
}

void WorgenSkill2::StepJump(float gameSpeed) {
    if (_jumpTime > 0) {
        _jumpTime -= engine::Time::deltaTime;
        if (_jumpTime <= 0) {
            _isDoubleJump = engine::Random::Range(0.f, 1.f) > 0.5f;
            // Only a wolf that is catching up leaps.
            if (currentSpeed > gameSpeed) isJump = true;
            _jumpTime = Draw(kJumpTime);
        }
    }
    // The second jump waits until the wolf is falling, and clearing the flag limits it to one.
    if (_isDoubleJump && currentState() == CharacterState::Fall) {
        isJump = true;
        _isDoubleJump = false;
    }
}

void WorgenSkill2::StepSpeed() {
    if (_currentFeastState != FeastState::ConstantSpeed) return;
    _constantSpeedTime -= engine::Time::deltaTime;
    if (_constantSpeedTime < 0 || DriftedTooFar()) currentFeastState(FeastState::RandomSpeed);
}

// With both offsets 3, a wolf at 20 accepts a hero from 17 to 23.
bool WorgenSkill2::DriftedTooFar() const {
    const float x = transform().position().x, hero = HeroX();
    return hero < x - frontOffsetX || hero > x + backOffsetX;
}

// Without a hero the wolf measures against itself, so the distance is zero.
float WorgenSkill2::HeroX() const { return player ? player->transform().position().x : transform().position().x; }

}  // namespace GameScripts
