/*
 * Turns the portal's position and the hero's contact into stage messages. Update watches the view
 * until the portal is near enough, once per enabling. Entry works separately: it broadcasts,
 * counts the run-through, then starts the derived class's Leave.
 */
#include "game/run/BaseStagePortal.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/MessageManager.h"
#include "game/progress/QuestManager.h"
#include "game/run/RunHero.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void BaseStagePortal::OnEnable() {
    _inSpawnPos = false;
    _isEntered = false;
}

void BaseStagePortal::Update() {
    if (_inSpawnPos) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // Read each frame rather than cached: the view's shape is only known once it is drawn.
    float rightEdge = cam->transform().position().x + cam->halfWidth();
    // With the right edge at x = 10 and offsetX 2, the portal announces itself once its x drops
    // below 8.
    if (transform().position().x >= rightEdge - offsetX) return;
    _inSpawnPos = true;
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::ClearStage);
}

void BaseStagePortal::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_isEntered || !IsRunHero(other)) return;
    _isEntered = true;
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::SwitchStage);
    QuestManager::modifyPropertyValue(TrackingPropertyName::RunThroughPortalCount, ModifyType::ADD, 1);
    StartCoroutine(Leave());
}

}  // namespace GameScripts
