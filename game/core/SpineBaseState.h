#pragma once
#include "game/core/BaseState.h"

namespace engine::anim {
class TrackEntry;
struct Event;
}  // namespace engine::anim

namespace game {

// A state that also hears the skeletal animation's named events and completions, forwarded by its owner.
class SpineBaseState : public BaseState {
public:
    virtual void HandleEvent(engine::anim::TrackEntry& /*trackEntry*/, const engine::anim::Event& /*e*/) {}
    virtual void OnAnimationComplete(engine::anim::TrackEntry& /*trackEntry*/) {}
};

}  // namespace game
