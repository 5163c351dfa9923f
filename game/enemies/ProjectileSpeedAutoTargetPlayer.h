#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"

namespace GameScripts {

// A shot aimed once, when it is taken out of its pool, at the hero's chest; it does not outlive a restart.
class ProjectileSpeedAutoTargetPlayer : public engine::Component {
public:
    static constexpr float kAimHeight = 1;  // above the hero's feet

    ProjectileSpeedAutoTargetPlayer() { _wantsUpdate = false; }

    float speed = 0;
    engine::Vec2 velocity{};  // as given at the last enable
    engine::Handle<engine::GameObject> target;  // the hero; looked up when empty

    void Awake() override;
    void OnEnable() override;

private:
    CustomMessage::Subscription _onGameStateChange;
    void OnGameStateChange(GameState state);

    engine::Handle<engine::Rigidbody2D> _body;
};

}  // namespace GameScripts
