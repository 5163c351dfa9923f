#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
}

namespace GameScripts {

// A portal at the end of a zone: once it is `offsetX` inside the right edge of the view it announces
// `ClearStage` (the hero runs on by himself, the camera stops); when the hero enters it, it announces
// `SwitchStage`, counts a run through a portal and leaves the zone its own way.
class BaseStagePortal : public engine::Component {
public:
    static constexpr float kLeaveDelay = 0.25f;  // seconds of the black fade before the zone is left

    float offsetX = 2;

    bool inSpawnPos() const { return _inSpawnPos; }
    bool isEntered() const { return _isEntered; }

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // Runs once the hero is in: the advert, the wait, the next scene.
    virtual engine::Routine Leave() = 0;

private:
    bool _inSpawnPos = false;
    // The hero's body can touch the trigger again while the fade runs; the zone is left once.
    bool _isEntered = false;
};

}  // namespace GameScripts
