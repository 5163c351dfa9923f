#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/SendTriggerDamageMessage.h"

namespace GameScripts {

// One of Kenshin's shurikens: flies out along its place in the fan, bounces inside the view for its
// lifetime, cutting every enemy it passes through, then flies straight on and is hidden beyond the edge.
class DominoSkill2 : public engine::Component {
public:
    static constexpr float kOffset = 2.5f;      // how far outside the view it is hidden
    static constexpr float kFloorHeight = 2.f;  // the bounce floor, above the bottom of the view

    engine::Vec2 originAttackDirection{1, 0};
    float durationTime = 0;
    float currentDuration = 0;
    float moveSpeed = 12;
    float spinSpeed = 0;  // degrees per second, for the look
    engine::Handle<engine::Rigidbody2D> m_Body;
    engine::Handle<SendTriggerDamageMessage> damageMessage;
    engine::Handle<engine::TrailRenderer> trail;

    engine::Vec2 currentAttackDirection() const { return _currentAttackDirection; }

    void Spawn(engine::Vec2 position);
    // Velocity from the current direction.
    void ChangeMoveDirect();
    void ResetValue();
    // Stops and hides.
    void Despawn();

    void Awake() override;
    void Update() override;

private:
    // False when there is no camera to bounce in.
    bool ReadView(engine::Vec2& center);
    void Bounce(engine::Vec2 center);
    void LeaveView(engine::Vec2 center);

    engine::Vec2 _camSize{};
    engine::Vec2 _currentAttackDirection{1, 0};
    float _offset = kOffset;
};

}  // namespace GameScripts
