#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"

namespace GameScripts {

// The soul of a broken box: rides with the camera rig and flies in a curve to half a unit inside the view's
// top-left corner, where the health is shown, then goes back to its pool.
class SoulMove : public engine::Component {
public:
    SoulMove() { _wantsUpdate = false; }

    static constexpr float kNudgeDuration = 0.1f;
    static constexpr float kPathDuration = 2.f;
    static constexpr int kPathResolution = 10;
    static constexpr float kCornerInset = 0.5f;

    std::array<engine::Vec2, 3> path{};
    float centerOffset = 1;  // lift of the curve's middle point
    engine::Vec2 target{};   // end point in the camera rig's frame
    engine::Handle<engine::Camera> m_Cam;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CustomMessage::Subscription _onGameStateChange;
    void OnGameStateChange(GameState state);
    // Under the camera's parent (the rig), or the camera itself when it has none.
    void JoinCameraRig();
    void FollowPath();
    void ReturnToPool();
};

}  // namespace GameScripts
