#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menu/UIPanel.h"

namespace engine {
class Transform;
}

namespace GameScripts {

// The tutorial's pointer: lifts the one control the player must press above a dark blocking layer and points at
// it with a bobbing arrow. Presses on the layer only bring a reminder, at most one a second. Used by the gameplay
// tutorial and by the menu's tutorial steps. The lifted control keeps its place on screen, read from its own
// laid-out rectangle, so it stays right whatever size or side the control has.
class PanelOverlayTutorial : public UIPanel, public engine::LiveInstances<PanelOverlayTutorial> {
public:
    // The pointer's directions (arrowDirect).
    static constexpr int kPointDown = 0, kPointUp = 1, kPointRight = 2, kPointLeft = 3;
    static constexpr float kAlertCooldown = 1;
    static constexpr float kPointerLength = 86;  // reference pixels from tail to tip
    static constexpr float kBob = 14;            // how far the pointer bobs toward the control
    static constexpr float kBobTime = 0.45f;

    engine::Handle<engine::Button> btOverlay;  // the blocking layer under the lifted control
    engine::Handle<engine::RectTransform> animFollow;
    engine::Handle<engine::Image> imgPointer;

    // Builds the overlay, hidden, as the last child of `canvas` (a canvas's root transform).
    static PanelOverlayTutorial* Build(engine::Transform* canvas);
    // The overlay that shows a lifted control now, if any. Asked every frame by the bot.
    static PanelOverlayTutorial* Showing();

    // Lifts `tutFollow` and points at it from `offset` (reference pixels) in direction `arrowDirect`:
    // 0 down onto it, 1 up, 2 right, 3 left; other values keep the last direction.
    void ShowTut(engine::RectTransform* tutFollow, engine::Vec2 offset, int arrowDirect);
    // Puts the lifted control back where it came from and hides the overlay.
    void Completed();
    engine::RectTransform* currentTutFollow() const { return _currentTutFollow.get(); }
    int arrowDirect() const { return _arrowDirect; }
    float delayAlert() const { return _delayAlert; }
    void OnClickOverlay();

    bool isShowing() const override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Origin {
        engine::Handle<engine::GameObject> parent;
        size_t siblingIndex = 0;
        engine::Vec2 anchorMin, anchorMax, pivot, anchoredPos, sizeDelta;
    };
    void Lift(engine::RectTransform& target);
    void PlacePointer(engine::RectTransform& target, engine::Vec2 offset);
    void Bob(engine::Vec2 from);

    Origin _origin;
    engine::Handle<engine::RectTransform> _currentTutFollow;
    int _arrowDirect = 0;
    float _delayAlert = 0;
    engine::Tween _bob;
};

}  // namespace GameScripts
