#include "game/skills/worgen/WorgenSkill1.h"

#include "engine/input/Input.h"
#include "game/player/InputController.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillSystem.h"

namespace GameScripts {

void WorgenSkill1::Spawn() {
    _isSpawned = true;
    if (figure) figure->SetActive(true);
    SetEnabled(true);
    ResetValue();
    if (skeletonAnimation)
        SkillSystem::PlayOnce(skeletonAnimation->AnimationState(), SkillSystem::kSkill2Track, animRageTransform);
}

void WorgenSkill1::Despawn() {
    _isSpawned = false;
    if (figure) figure->SetActive(false);
    SetEnabled(false);
}

void WorgenSkill1::PlayAnimMeleeAttack() {
    if (skeletonAnimation)
        SkillSystem::PlayOnce(skeletonAnimation->AnimationState(), SkillSystem::kBaseAttackTrack, animationMeleeAttack);
}

void WorgenSkill1::ResetValue() {
    // The reset must not stop the body the hero was moving.
    const engine::Vec2 velocity = m_Body ? m_Body->velocity() : engine::Vec2{};
    CharacterController::ResetValue();
    if (m_Body) m_Body->SetVelocity(velocity);
    TakeOverMotion();
}

void WorgenSkill1::TakeOverMotion() {
    const PlayerController* hero = player.get();
    if (!hero) return;
    currentSpeed = hero->currentSpeed;
    originSpeed = hero->originSpeed;
    runSpeed = hero->runSpeed;
    _runSpeedScale = hero->runSpeedScale();
    isCanControlMove = hero->isCanControlMove;
}

void WorgenSkill1::Update() {
    if (PlayerController* hero = player.get()) {
        // The hero's speed keeps following the run (the distance is counted from it), and what he may do
        // (no jumps once the stage is cleared) is what the form may do.
        hero->UpdateGameSpeed();
        isCanControlMove = hero->isCanControlMove;
    }
    CharacterController::Update();
}

// The form runs in the hero's place: a jump asked of one is asked of the other.
JumpRequest& WorgenSkill1::Request() {
    PlayerController* hero = player.get();
    return hero ? hero->jumpRequest() : _ownRequest;
}

void WorgenSkill1::ReadJumpRequest() {
    JumpRequest& request = Request();
    request.Take(InputController::command(), engine::Input::frame());
    isJump = request.pending();
}

void WorgenSkill1::ConsumeJumpRequest() {
    Request().Consume();
    isJump = false;
}

}  // namespace GameScripts
