#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace GameScripts {

// The end scene after the final boss: closes the run (its coins are banked, the run is counted and its
// objects go), lifts the black overlay, then shows Exit and rolls the credits up.
class EndGame : public engine::Component {
public:
    static constexpr float kFadeDelay = 0.1f;
    static constexpr float kFadeTime = 1.5f;
    static constexpr float kCreditTime = 30;
    static constexpr float kCreditEndY = 1500;  // anchored height the credits roll up to

    engine::Handle<engine::Image> imgOverlay;       // full-view black image
    engine::Handle<engine::Button> btExit;
    engine::Handle<engine::RectTransform> rtfCredit;  // the credits panel

    EndGame() { _wantsUpdate = false; }

    void OnClickExit();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RollCredits();

    engine::Tween _fade;
    engine::Tween _roll;
};

}  // namespace GameScripts
