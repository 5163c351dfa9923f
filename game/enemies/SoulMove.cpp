/*
 * Flies a soul in two chained tweens: a short sideways nudge, whose completion starts the curved
 * path, whose completion returns the object to the effects pool. Movement is in the local frame of
 * the camera rig, so the end point stays fixed on the view while the camera runs on. Disabling
 * kills the tweens, and a game restart destroys the object.
 */
#include "game/enemies/SoulMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void SoulMove::Awake() {
    JoinCameraRig();
    _onGameStateChange = MessageManager::Subscribe(MessageName::GameStateChange,
                                                   Callback<GameState>(this, &SoulMove::OnGameStateChange));
}

void SoulMove::JoinCameraRig() {
    if (!m_Cam) m_Cam = engine::Camera::main();
    if (!m_Cam) return;
    engine::Transform& cam = m_Cam->transform();
    engine::Transform* rig = cam.parent() ? cam.parent() : &cam;
    if (transform().parent() != rig) transform().SetParent(rig, true);
}

void SoulMove::Start() {
    const float halfHeight = m_Cam ? m_Cam->orthographicSize : 0.f;
    const float halfWidth = m_Cam ? m_Cam->halfWidth() : 0.f;
    // Measured from the view's centre: half sizes of 9 by 5 give (-8.5, 4.5).
    target = {kCornerInset - halfWidth, halfHeight - kCornerInset};
}

void SoulMove::OnEnable() {
    // Pools may build souls before the camera is there; join it on the first flight then.
    JoinCameraRig();
    transform().SetLocalScale({1, 1});
    const float camX = m_Cam ? m_Cam->transform().position().x : 0.f;
    // The offset from the camera plus one unit: a soul at x 12 with the camera at 10 moves to
    // local x 3.
    engine::Tween::LocalMoveX(transform(), transform().position().x - camX + 1, kNudgeDuration)
        .OnComplete([this] { FollowPath(); });
}

void SoulMove::OnDisable() {
    // A soul taken out mid-flight does not finish its flight from the pool.
    engine::Tween::KillTweensOf(gameObject());
}

void SoulMove::FollowPath() {
    const engine::Vec2 from = transform().localPosition();
    // The offset shifts the middle point on both axes: from (3, -1) to (-8.5, 4.5) with offset 1,
    // it is (-1.75, 2.75) instead of (-2.75, 1.75).
    path = {from,
            engine::Vec2{(from.x + target.x) / 2 + centerOffset, (from.y + target.y) / 2 + centerOffset},
            target};
    engine::Tween::Path(transform(), path, kPathDuration, engine::PathType::CatmullRom, true, kPathResolution)
        .OnComplete([this] { ReturnToPool(); });
}

void SoulMove::ReturnToPool() {
    auto* efx = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolEfx);
    // If the pool is absent or refuses the soul, switching it off still takes it out of view.
    if (!efx || !efx->Despawn(CustomPool::PoolKey::Efx_SoulHealthFly, gameObject())) gameObject()->SetActive(false);
}

void SoulMove::OnGameStateChange(GameState state) {
    if (state == GameState::GameRestart) Destroy(gameObject());
}

}  // namespace GameScripts
