/*
 * Moves a selection among the controls by keyboard or gamepad and draws a pulsing frame around it.
 * ProcessInput first drops a selection that no longer holds, then reads the keys, gathers the
 * reachable controls and submits, steps or moves. Whether a control is reachable is decided by the
 * same raycast that pointers use, so the selection cannot land on something covered up. Draw asks
 * that question again before it shows the frame.
 */
#include "engine/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {

constexpr float kRowTolerance = 12;   // screen pixels: middles closer than this in y are one row
constexpr float kSideWeight = 2;      // how much a sideways step costs against a straight one
constexpr float kFramePad = 6;        // reference pixels between the control and its focus frame
constexpr float kPulsePerSecond = 3;
constexpr float kRoundShare = 0.15f;  // sides closer than this share of the longer one: a round control

const Rect* RectOf(const Component& s) {
    auto* rt = s.GetComponent<RectTransform>();
    // Null for a component without a RectTransform; such a control is never reachable.
    return rt ? &rt->rect() : nullptr;
}

Vec2 Middle(const Selectable& s) {
    const Rect* r = RectOf(s);
    return r ? Vec2{r->x + r->w / 2, r->y + r->h / 2} : Vec2{};
}

bool ReadsBefore(const Selectable* a, const Selectable* b) {
    const Vec2 p = Middle(*a), q = Middle(*b);
    if (std::fabs(p.y - q.y) > kRowTolerance) return p.y < q.y;
    return p.x < q.x;
}

Vec2 PressedDirection() {
    // The first match wins, so two directions pressed together never give a diagonal. Up is -1
    // because y runs down the screen.
    if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetButtonDown(GamepadButton::DPadUp)) return {0, -1};
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetButtonDown(GamepadButton::DPadDown)) return {0, 1};
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetButtonDown(GamepadButton::DPadLeft)) return {-1, 0};
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetButtonDown(GamepadButton::DPadRight)) return {1, 0};
    return {};
}

}  // namespace

FocusNavigation& FocusNavigation::Get() {
    static FocusNavigation navigation;
    return navigation;
}

bool FocusNavigation::TopmostAt(Vec2 p, const GameObject& s) {
    if (!UIScreen::screenRect().Contains(p)) return false;
    const Graphic* top = EventSystem::Get().Raycast(p);
    // Climbs from the graphic that was hit, so hitting anything inside the object counts as
    // hitting the object.
    for (const Transform* t = top ? &top->gameObject()->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &s) return true;
    return false;
}

bool FocusNavigation::IsReachable(const Selectable& s) const {
    if (!s.navigable || !s.IsInteractable()) return false;
    const Rect* r = RectOf(s);
    if (!r || r->w <= 0 || r->h <= 0) return false;
    // Its middle, or failing that a point halfway to a corner: a picture lying on a large control (a full-screen
    // "touch to play") does not hide it, a veil over all of it does.
    const Vec2 points[] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    // One visible point is enough, and points off the screen are passed over, so a control partly
    // outside can still qualify. The nearest control above the hit must be this one: another
    // control nested in it and lying over the point does not count.
    for (Vec2 at : points) {
        const Vec2 p{r->x + r->w * at.x, r->y + r->h * at.y};
        if (!UIScreen::screenRect().Contains(p)) continue;
        Graphic* top = EventSystem::Get().Raycast(p);
        if (top && top->gameObject()->GetComponentInParent<Selectable>() == &s) return true;
    }
    // Scrolled out of a list's view: as reachable as the list's middle.
    const ScrollView* view = s.gameObject()->GetComponentInParent<ScrollView>();
    const Rect* viewRect = view && view->isActiveAndEnabled() ? RectOf(*view) : nullptr;
    return viewRect && TopmostAt({viewRect->x + viewRect->w / 2, viewRect->y + viewRect->h / 2}, *view->gameObject());
}

void FocusNavigation::Select(Selectable* control) {
    _selected = control;
    if (!control) return;
    auto* item = control->GetComponent<RectTransform>();
    // Each enclosing scroll view is asked in turn, from the inside out, so an item in a list
    // within a list is brought into view in both.
    for (const Transform* t = control->transform().parent(); t && item; t = t->parent())
        if (auto* view = t->gameObject()->GetComponent<ScrollView>()) view->ScrollIntoView(*item);
}

std::vector<Selectable*> FocusNavigation::Reachable() const {
    std::vector<Selectable*> all, reachable;
    for (UICanvas* canvas : UICanvas::Sorted()) {
        canvas->Layout();  // controls made or moved this frame count
        canvas->gameObject()->GetComponentsInChildren<Selectable>(all);
    }
    // A control found through more than one canvas is kept once; otherwise Tab would stop at it
    // twice.
    for (Selectable* s : all)
        if (IsReachable(*s) && std::find(reachable.begin(), reachable.end(), s) == reachable.end())
            reachable.push_back(s);
    std::stable_sort(reachable.begin(), reachable.end(), ReadsBefore);
    return reachable;
}

Selectable* FocusNavigation::Toward(const std::vector<Selectable*>& among, Vec2 direction) const {
    // The caller must have a selection, as the handle is dereferenced unchecked.
    const Vec2 from = Middle(*_selected);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : among) {
        if (s == _selected.get()) continue;
        const Vec2 d = Middle(*s) - from;
        const float straight = d.x * direction.x + d.y * direction.y;
        // Leaves out controls behind the selection or level with it, which need more than one
        // pixel of headway.
        if (straight <= 1) continue;
        const float side = std::fabs(d.x * direction.y - d.y * direction.x);
        // Pressing right, a control 100 across and 10 down scores 120, and one 60 across and 50
        // down scores 160, so the first wins although the second is nearer. On a tie the earlier
        // one in the list stays.
        const float score = straight + kSideWeight * side;
        if (!best || score < bestScore) best = s, bestScore = score;
    }
    return best;
}

Selectable* FocusNavigation::Next(const std::vector<Selectable*>& among, int step) const {
    auto at = std::find(among.begin(), among.end(), _selected.get());
    // A selection missing from the list starts over at the first control; the list must not be
    // empty.
    if (at == among.end()) return among.front();
    const auto n = static_cast<long>(among.size());
    // Adding n keeps the remainder from going negative: one step back from index 0 of 5 gives 4,
    // the last.
    return among[static_cast<size_t>(((at - among.begin()) + step + n) % n)];
}

void FocusNavigation::ProcessInput() {
    // A touch player needs no frame, so the selection goes as soon as touch is the latest device.
    if (Input::lastDevice() == InputDevice::Touch) return Clear();
    if (_selected && !IsReachable(*_selected)) Clear();
    const Vec2 direction = PressedDirection();
    const bool tab = Input::GetKeyDown(KeyCode::Tab);
    const bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetButtonDown(GamepadButton::A);
    // Leaves before Reachable, which lays out every canvas and casts rays for each navigable
    // control, on frames without a relevant key.
    if (direction == Vec2{} && !tab && !submit) return;
    if (!_selected && direction == Vec2{} && !tab) return;  // nothing to submit yet
    std::vector<Selectable*> reachable = Reachable();
    if (reachable.empty()) return Clear();
    // The first key press only brings up the selection, whichever direction was pressed.
    if (!_selected) return Select(reachable.front());
    if (submit) return _selected->OnSubmit();
    if (tab) {
        const bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        return Select(Next(reachable, back ? -1 : 1));
    }
    // The control gets the direction first and can use it up by returning true; only otherwise
    // does the selection move.
    if (_selected->OnNavigate(direction)) return;
    // With nothing in that direction the selection stays where it is.
    if (Selectable* next = Toward(reachable, direction)) Select(next);
}

void FocusNavigation::Draw(Canvas& canvas) const {
    const Selectable* s = _selected.get();
    if (!s || !IsReachable(*s)) return;
    const Rect& r = *RectOf(*s);
    const float k = UIScreen::scaleFactor(), pad = kFramePad * k;
    const Rect frame{r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
    // Swings between 0.5 and 1, three times a second, on unscaled time so that slowing the game
    // does not slow it.
    const float pulse = 0.75f + 0.25f * std::sin(Time::unscaledTime * kPulsePerSecond * 2 * Mathf::PI);
    canvas.SetPixelView();
    // Round around a round control, softly rounded around a wide one.
    const float shortSide = std::min(frame.h, frame.w), longSide = std::max(frame.h, frame.w);
    // A frame of 100 by 90 differs by 10, under the limit of 15, and gets radius 45, half its
    // short side; one of 200 by 60 gets 18.
    const float radius = shortSide * (longSide - shortSide < kRoundShare * longSide ? 0.5f : 0.3f);
    canvas.StrokeRoundedRect(frame, radius, focusWidth * k,
                             focusColor.WithAlpha(focusColor.a * pulse));
}

}  // namespace engine
