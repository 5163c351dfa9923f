/*
 * Lends one control at a time to a full-screen layer and gives it back unchanged. ShowTut runs
 * Lift, which records the control's home in _origin and rebuilds its rectangle here, then
 * PlacePointer, which hangs the arrow on the control and starts the bobbing. Completed undoes this
 * in reverse and also serves for switching controls and for destruction. _currentTutFollow and
 * _origin belong together: they are set in Lift and cleared in Completed.
 */
#include "game/ui/menu/PanelOverlayTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIScreen.h"
#include "game/core/Texts.h"
#include "game/ui/IconPainter.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

using engine::RectTransform;
using engine::Vec2;

namespace {

constexpr engine::Color kDim{0.02f, 0.02f, 0.05f, 0.55f};
constexpr engine::Color kPointer = Hex(0xFFD23F);

// Each direction: where the pointer hangs on the control (its edge), where its tip is on itself, and the way it
// points (y up).
struct Direction {
    Vec2 anchor, pivot, toward;
};
// The index is the arrowDirect value, and kTurns and kArrows follow the same order, so a new
// direction needs an entry in all three.
constexpr Direction kDirections[] = {
    {{0.5f, 1}, {0.5f, 0}, {0, -1}},  // 0: above, pointing down
    {{0.5f, 0}, {0.5f, 1}, {0, 1}},   // 1: below, pointing up
    {{0, 0.5f}, {1, 0.5f}, {1, 0}},   // 2: on the left, pointing right
    {{1, 0.5f}, {0, 0.5f}, {-1, 0}},  // 3: on the right, pointing left
};

// An arrow in the unit square pointing down (screen y down); the other directions turn the points.
void Arrow(IconPainter& p, Vec2 (*turn)(Vec2)) {
    // The turn is about the centre of the square, so each point is shifted by half, turned and
    // shifted back.
    auto at = [turn](float x, float y) { return turn({x - 0.5f, y - 0.5f}) + Vec2{0.5f, 0.5f}; };
    p.Polygon({at(0.36f, 0.02f), at(0.64f, 0.02f), at(0.64f, 0.52f), at(0.86f, 0.52f), at(0.5f, 0.98f),
               at(0.14f, 0.52f), at(0.36f, 0.52f)},
              kPointer);
}
// The tip (0.5, 0.98) is (0, 0.48) from the centre. Entry 1 turns it to (0, -0.48), at the top;
// entry 2 to (0.48, 0), at the right; entry 3 to (-0.48, 0), at the left.
constexpr Vec2 (*kTurns[])(Vec2) = {
    [](Vec2 v) { return v; },
    [](Vec2 v) { return Vec2{v.x, -v.y}; },
    [](Vec2 v) { return Vec2{v.y, v.x}; },
    [](Vec2 v) { return Vec2{-v.y, v.x}; },
};
constexpr IconPainter::Draw kArrows[] = {
    [](IconPainter& p) { Arrow(p, kTurns[0]); },
    [](IconPainter& p) { Arrow(p, kTurns[1]); },
    [](IconPainter& p) { Arrow(p, kTurns[2]); },
    [](IconPainter& p) { Arrow(p, kTurns[3]); },
};

// _arrowDirect starts at 0 and changes only after this test, which keeps it a valid index, 0 to 3,
// into the tables.
bool IsDirection(int d) { return d >= 0 && d < static_cast<int>(std::size(kDirections)); }

}  // namespace

PanelOverlayTutorial* PanelOverlayTutorial::Build(engine::Transform* canvas) {
    RectTransform* root = engine::UIFactory::CreateElement("PanelOverlayTutorial", canvas, {0, 0});
    root->Stretch();
    root->ignoreSafeArea = true;  // lifted controls are placed in screen pixels
    auto* overlay = root->gameObject()->AddComponent<PanelOverlayTutorial>();
    engine::Image* dim =
        engine::UIFactory::CreateImage(&root->transform(), engine::VectorSprite::Rectangle(), kDim, {0, 0}, "btOverlay");
    dim->GetComponent<RectTransform>()->Stretch();
    overlay->btOverlay = dim->gameObject()->AddComponent<engine::Button>();
    overlay->btOverlay->pressedOffset = 0;
    overlay->btOverlay->pressedShade = 1;
    engine::Image* pointer = engine::UIFactory::CreateImage(&root->transform(), IconPainter::Sprite(kArrows[0]),
                                                            engine::Color::White(),
                                                            {kPointerLength, kPointerLength}, "animFollow");
    pointer->raycastTarget = false;  // a press on the pointer is a press on what it points at
    overlay->imgPointer = pointer;
    overlay->animFollow = pointer->GetComponent<RectTransform>();
    root->gameObject()->SetActive(false);
    return overlay;
}

PanelOverlayTutorial* PanelOverlayTutorial::Showing() {
    return LiveInstances<PanelOverlayTutorial>::First(
        [](const PanelOverlayTutorial& o) { return o.gameObject()->activeInHierarchy() && o.isShowing(); });
}

void PanelOverlayTutorial::Awake() {
    engine::Handle<PanelOverlayTutorial> self(this);
    if (btOverlay) btOverlay->onClick.AddListener([self] {
            if (self) self->OnClickOverlay();
        });
}

void PanelOverlayTutorial::OnDestroy() {
    _bob.Kill();
    // A control lifted from a panel that outlives this overlay goes home.
    Completed();
}

bool PanelOverlayTutorial::isShowing() const {
    return gameObject()->activeInHierarchy() && _currentTutFollow && !destroyRequested();
}

void PanelOverlayTutorial::Update() {
    if (_delayAlert > 0) _delayAlert -= engine::Time::deltaTime;
}

void PanelOverlayTutorial::OnClickOverlay() {
    if (_delayAlert > 0) return;
    _delayAlert = kAlertCooldown;
    PopupController::ShowToast(Texts::Get("tutorial.follow"), ToastPost::Top);
}

void PanelOverlayTutorial::ShowTut(RectTransform* tutFollow, Vec2 offset, int arrowDirect) {
    if (!tutFollow) return;
    // _origin holds one home, so another control must go back before the next is lifted. Completed
    // also hides the overlay, which is why it comes before SetActive.
    if (_currentTutFollow && _currentTutFollow.get() != tutFollow) Completed();
    gameObject()->SetActive(true);
    if (IsDirection(arrowDirect)) _arrowDirect = arrowDirect;
    // A control already lifted is not lifted again: that would record the overlay as its home and
    // lose the real one.
    if (_currentTutFollow.get() != tutFollow) Lift(*tutFollow);
    PlacePointer(*tutFollow, offset);
}

void PanelOverlayTutorial::Lift(RectTransform& target) {
    // Read where the control is now: its canvas lays out afresh, so a control shown this frame has its place.
    if (auto* canvas = target.gameObject()->GetComponentInParent<engine::UICanvas>()) canvas->Layout();
    const engine::Rect r = target.rect();
    engine::Transform* parent = target.transform().parent();
    _origin = {parent ? engine::Handle<engine::GameObject>(parent->gameObject()) : engine::Handle<engine::GameObject>{},
               target.transform().GetSiblingIndex(),
               target.anchorMin,
               target.anchorMax,
               target.pivot,
               target.anchoredPosition,
               target.sizeDelta};
    _currentTutFollow = &target;
    target.transform().SetParent(&transform(), false);
    target.transform().SetAsLastSibling();
    // The same rectangle in this full-screen layer: pinned to its bottom-left corner by the control's centre.
    const float k = engine::UIScreen::scaleFactor();
    const Vec2 s = target.transform().localScale();
    const engine::Rect screen = engine::UIScreen::screenRect();
    target.SetAnchors({0, 0}, {0, 0});
    target.pivot = {0.5f, 0.5f};
    // Pixels are divided by the canvas scale and by the control's own scale, which still
    // multiplies its size; a zero scale counts as 1 to avoid dividing by zero. With k = 2 and an
    // own scale of 0.5, 200 pixels give a size of 200.
    target.sizeDelta = {r.w / (k * (s.x != 0 ? s.x : 1)), r.h / (k * (s.y != 0 ? s.y : 1))};
    // Screen y runs down and anchored y runs up, so the height is measured from the bottom edge.
    // On a screen 1080 pixels high with k = 2, a control at y 50 and 100 high has its centre at
    // 100 and lands at 490.
    target.anchoredPosition = {(r.x + r.w / 2 - screen.x) / k, (screen.y + screen.h - (r.y + r.h / 2)) / k};
}

void PanelOverlayTutorial::PlacePointer(RectTransform& target, Vec2 offset) {
    RectTransform* pointer = animFollow.get();
    if (!pointer) return;
    const Direction& d = kDirections[_arrowDirect];
    // As a child of the control the pointer moves with it, so Completed has to take it back.
    pointer->transform().SetParent(&target.transform(), false);
    pointer->transform().SetAsLastSibling();
    pointer->SetAnchors(d.anchor, d.anchor);
    pointer->pivot = d.pivot;
    pointer->sizeDelta = {kPointerLength, kPointerLength};
    if (imgPointer) imgPointer->sprite = IconPainter::Sprite(kArrows[_arrowDirect]);
    Bob(offset);
}

void PanelOverlayTutorial::Bob(Vec2 from) {
    RectTransform* pointer = animFollow.get();
    _bob.Kill();
    pointer->anchoredPosition = from;
    // With an offset of (0, 18) and direction 0, the tip swings between 18 and 4 above the
    // control's top edge, as kBob is 14.
    const Vec2 toward = kDirections[_arrowDirect].toward;
    engine::Handle<RectTransform> p(pointer);
    _bob = engine::Tween::To([p] { return p ? p->anchoredPosition : Vec2{}; },
                             [p](Vec2 v) {
                                 if (p) p->anchoredPosition = v;
                             },
                             from + toward * kBob, kBobTime)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetUpdate(true);
}

void PanelOverlayTutorial::Completed() {
    _bob.Kill();
    // The pointer comes home first; left on the control, it would go back with it to its panel.
    if (animFollow) animFollow->transform().SetParent(&transform(), false);
    if (RectTransform* target = _currentTutFollow.get()) {
        // A parent that is gone or being destroyed cannot take the control, which then stays under
        // the overlay.
        if (_origin.parent && !_origin.parent->destroyRequested()) {
            target->transform().SetParent(&_origin.parent->transform(), false);
            target->transform().SetSiblingIndex(_origin.siblingIndex);
        }
        target->SetAnchors(_origin.anchorMin, _origin.anchorMax);
        target->pivot = _origin.pivot;
        target->anchoredPosition = _origin.anchoredPos;
        target->sizeDelta = _origin.sizeDelta;
    }
    // Clearing both makes a repeated call, such as the one from OnDestroy, leave the control
    // alone.
    _currentTutFollow.Reset();
    _origin = {};
    transform().SetAsLastSibling();
    if (!destroyRequested()) gameObject()->SetActive(false);
}

}  // namespace GameScripts
