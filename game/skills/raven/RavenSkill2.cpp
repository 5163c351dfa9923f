/*
 * Runs the ghost ship as a small state machine. Show enters Spawn, countdowns in Update lead on to
 * Move and Despawn, and leaving the view ends in Hide. OnEnterState sets the velocity, effects and
 * timers as a state begins, so Update has only to count down or check the position. Entering Move
 * broadcasts the faster run speed, and the exit from the view broadcasts the normal one. Hits are
 * separate: they come from trigger contacts in whatever state the ship is.
 */
#include "game/skills/raven/RavenSkill2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/core/MessageManager.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/RunSpeed.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void RavenSkill2::Awake() {
    if (!m_Body) m_Body = GetComponent<engine::Rigidbody2D>();
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::anim::SkeletonAnimation>();
}

void RavenSkill2::Start() {
    // The half-width is added to cullOffsetX itself, so the flag keeps a second call from adding
    // it again.
    if (!_isStarted) {
        if (const engine::Camera* cam = engine::Camera::main()) cullOffsetX += cam->halfWidth();
        _isStarted = true;
    }
    if (auto* state = skeletonAnimation ? skeletonAnimation->AnimationState() : nullptr) {
        state->ClearTrack(0);
        state->SetAnimation(0, appearAnim, false);
        state->AddAnimation(0, moveAnim, true, 0);
    }
}

bool RavenSkill2::isShown() const { return gameObject()->activeSelf(); }

void RavenSkill2::Show(engine::Vec2 position) {
    transform().SetPosition(position);
    gameObject()->SetActive(true);
    // Forgetting the last enemy lets a new sail hit the same object again.
    currentEnemyDamaged = nullptr;
    // Entered even when the ship is still out: a new call starts its sail over.
    _currentState = ShipState::Spawn;
    OnEnterState(ShipState::Spawn);
}

void RavenSkill2::Hide() {
    SetVelocity(0);
    if (ptcsEfxMoveDust) ptcsEfxMoveDust->Stop();
    // Assigned directly, because going through currentState() could run the entry code and set a
    // velocity on the ship just stopped.
    _currentState = ShipState::Despawn;
    RewindAnimation();
    gameObject()->SetActive(false);
}

void RavenSkill2::RewindAnimation() {
    auto* anim = skeletonAnimation.get();
    auto* state = anim ? anim->AnimationState() : nullptr;
    if (!state) return;
    state->ClearTracks();
    state->SetAnimation(0, appearAnim, false);
    // The setup pose removes what the sailing animation left on bones that the entrance does not
    // move.
    if (auto* skeleton = anim->skeleton()) skeleton->SetToSetupPose();
    state->AddAnimation(0, moveAnim, true, 0);
    anim->Step(kRewindStep);
}

void RavenSkill2::currentState(ShipState state) {
    // Entering the same state twice does nothing, so its effects and messages are not repeated.
    // Show goes round this check by calling OnEnterState itself.
    if (state == _currentState) return;
    _currentState = state;
    OnEnterState(state);
}

void RavenSkill2::OnEnterState(ShipState state) {
    switch (state) {
        case ShipState::Spawn:
            _spawnTime = spawnTime;
            // The entrance counts towards the total: with 5 s in all and 0.5 s of entrance, 4.5 s
            // of sailing remain. The race out of view comes on top.
            _moveTime = totalDuration - spawnTime;
            // At a game speed of 8 the default extra of 3 gives 11. The speed is read on entry
            // only, so later changes do not reach the ship within this state.
            SetVelocity(CurrentGameSpeed() + addtionalSpawnVelocity);
            if (ptcsEfxSpawn) ptcsEfxSpawn->Play();
            break;
        case ShipState::Move:
            MessageManager::Broadcast(MessageName::GameSpeedChange, kSailSpeedFactor, true);
            SetVelocity(kSailSpeedFactor * CurrentGameSpeed());
            if (ptcsEfxMoveDust) ptcsEfxMoveDust->Play();
            break;
        case ShipState::Despawn: SetVelocity(despawnVelocity); break;
    }
}

void RavenSkill2::SetVelocity(float x) {
    if (m_Body) m_Body->SetVelocity({x, 0});
}

void RavenSkill2::Update() {
    const float dt = engine::Time::deltaTime;
    switch (_currentState) {
        case ShipState::Spawn:
            _spawnTime -= dt;
            if (_spawnTime <= 0) currentState(ShipState::Move);
            break;
        case ShipState::Move:
            _moveTime -= dt;
            if (_moveTime <= 0) currentState(ShipState::Despawn);
            break;
        case ShipState::Despawn:
            if (!PastTheView()) break;
            if (ptcsEfxMoveDust) ptcsEfxMoveDust->Stop();
            // Sent here because Hide leaves the run's speed alone.
            MessageManager::Broadcast(MessageName::GameSpeedChange, 1.f, true);
            Hide();
            break;
    }
}

bool RavenSkill2::PastTheView() const {
    const engine::Camera* cam = engine::Camera::main();
    // With no view to leave, the ship is gone as soon as it turns to leave.
    return !cam || transform().position().x > cam->transform().position().x + cullOffsetX;
}

void RavenSkill2::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* enemy = other.gameObject();
    // Several colliders of one enemy entering in a row count as one hit, since only the last enemy
    // is remembered.
    if (!enemy || enemy->layer != game::Layer::Enemy || enemy == currentEnemyDamaged.get()) return;
    currentEnemyDamaged = enemy;
    Deliver(DamageMessageType::EnemyTakenDamage, *enemy);
}

}  // namespace GameScripts
