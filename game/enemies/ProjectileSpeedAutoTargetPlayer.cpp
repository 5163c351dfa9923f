/*
 * Works out one straight course per enable, from the hero's position at that moment, and hands it
 * to the rigid body, so later movement of the hero does not bend the flight. A game restart
 * destroys the object.
 */
#include "game/enemies/ProjectileSpeedAutoTargetPlayer.h"

#include "game/core/MessageManager.h"
#include "game/run/GameController.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void ProjectileSpeedAutoTargetPlayer::Awake() {
    _body = GetComponent<engine::Rigidbody2D>();
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange, Callback<GameState>(this, &ProjectileSpeedAutoTargetPlayer::OnGameStateChange));
}

void ProjectileSpeedAutoTargetPlayer::OnEnable() {
    if (!target && GameController::instance) target = GameController::instance->hero();
    const engine::GameObject* hero = target.get();
    // Without a hero, neither the stored velocity nor the body is touched here.
    if (!hero) return;
    const engine::Vec2 aim = hero->transform().position() + engine::Vec2{0, kAimHeight};
    // A shot at (10, 1) with the hero's feet at (4, 0) aims at (4, 1); at speed 8 the velocity is
    // (-8, 0).
    velocity = (aim - transform().position()).Normalized() * speed;
    if (engine::Rigidbody2D* body = _body.get()) body->SetVelocity(velocity);
}

void ProjectileSpeedAutoTargetPlayer::OnGameStateChange(GameState state) {
    if (state == GameState::GameRestart) Destroy(gameObject());
}

}  // namespace GameScripts
