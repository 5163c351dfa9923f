/*
 * Turns touches and the mouse wheel into calls on controls and scroll views. A press records the
 * control and the view under it in a Pointer, and later moves and the lift go to those two
 * wherever the finger is by then. A pointer serves its control until a drag begins, and from then
 * on only its view. Handlers may call back into this class, so the pointer list is brought up to
 * date before most of them run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessResets.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIScreen.h"

namespace engine {

EventSystem::EventSystem() { ProcessResets::Add([] { Get().Reset(); }); }

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

Graphic* EventSystem::Raycast(Vec2 p) const {
    UICanvas::Sorted(_canvases);
    // Walked from the back, where the topmost canvas is; canvases below a hit are not laid out.
    for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) {
        (*it)->Layout();
        if (Graphic* g = (*it)->Raycast(p)) return g;
    }
    return nullptr;
}

Selectable* EventSystem::ControlOf(Graphic* g) {
    Selectable* s = g ? g->gameObject()->GetComponentInParent<Selectable>() : nullptr;
    // A disabled nearest control gives nullptr; the search does not go on to controls further up.
    return s && s->enabled() ? s : nullptr;
}

ScrollView* EventSystem::ScrollViewOf(Graphic* g) {
    ScrollView* v = g ? g->gameObject()->GetComponentInParent<ScrollView>() : nullptr;
    return v && v->isActiveAndEnabled() ? v : nullptr;
}

Selectable* EventSystem::ControlAt(Vec2 p) const { return ControlOf(Raycast(p)); }

void EventSystem::Reset() {
    for (Pointer& p : _pointers)
        if (ScrollView* v = p.scroll.get(); v && p.dragging) v->CancelDrag();
    _pointers.clear();
}

Selectable* EventSystem::currentSelected() const {
    for (auto it = _pointers.rbegin(); it != _pointers.rend(); ++it)
        if (Selectable* s = it->pressed.get(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

EventSystem::Pointer* EventSystem::Find(int id) {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return it == _pointers.end() ? nullptr : &*it;
}

PointerEvent EventSystem::EventOf(const Pointer& p, Vec2 delta) { return {p.id, p.position, p.press, delta}; }

void EventSystem::PointerDown(int id, Vec2 pos) {
    // Ids must stay unique for Find, so a repeated press first cancels the old one, without a
    // click.
    if (Pointer* old = Find(id)) PointerUp(id, old->position, true);
    Graphic* g = Raycast(pos);
    Selectable* s = ControlOf(g);
    if (s && !s->IsInteractable()) s = nullptr;  // a disabled control still catches the pointer, and ignores it
    // A control that handles drags itself gets no view, so its moves can never turn into
    // scrolling.
    ScrollView* view = s && s->DragsItself() ? nullptr : ScrollViewOf(g);
    if (view && view->Catch()) s = nullptr;  // a touch that stops a flung list clicks nothing
    // Recorded before the control is told, so currentSelected already finds it inside
    // OnPointerDown.
    _pointers.push_back({id, pos, pos, s, view});
    if (s) s->OnPointerDown(EventOf(_pointers.back(), {}));
}

void EventSystem::BeginDrag(Pointer& p) {
    p.dragging = true;
    if (Selectable* s = p.pressed.get()) {
        // Let go before OnPointerUp, so the control no longer holds the focus there and the later
        // lift cannot click it.
        p.pressed.Reset();
        s->OnPointerUp(EventOf(p, {}));
    }
    p.scroll->OnBeginDrag(EventOf(p, {}));
}

void EventSystem::PointerMove(int id, Vec2 pos) {
    Pointer* p = Find(id);
    if (!p) return;
    Vec2 delta = pos - p->position;
    p->position = pos;
    if (ScrollView* view = p->scroll.get()) {
        // Converts to screen pixels: 10 at a scale factor of 2 means 20.
        const float threshold = dragThreshold * UIScreen::scaleFactor();
        // Distance is taken from the press point, so slow moves add up, and a view already dragged
        // by another pointer is left to it.
        if (!p->dragging && !view->dragging() && Vec2::Distance(pos, p->press) >= threshold && view->CanScroll())
            BeginDrag(*p);
        // The move that starts the drag is passed on too, with only its own delta and not the
        // whole way from the press.
        if (p->dragging) return view->OnDrag(EventOf(*p, delta));
    }
    Selectable* s = p->pressed.get();
    if (!s) return;
    s->SetPointerInside(ControlAt(pos) == s);
    s->OnDrag(EventOf(*p, delta));
}

void EventSystem::PointerUp(int id, Vec2 pos, bool canceled) {
    Pointer* p = Find(id);
    if (!p) return;
    p->position = pos;
    // Copied and erased before any handler runs: the focus is already free by then, and a handler
    // that changes the list cannot leave this code with a dangling pointer.
    Pointer released = *p;
    std::erase_if(_pointers, [id](const Pointer& q) { return q.id == id; });
    if (ScrollView* view = released.scroll.get(); view && released.dragging) view->OnEndDrag(EventOf(released, {}));
    Selectable* s = released.pressed.get();
    if (!s) return;
    PointerEvent e = EventOf(released, {});
    s->OnPointerUp(e);
    // Interactability is asked again because OnPointerUp may have changed it.
    if (!canceled && s->IsInteractable() && ControlAt(pos) == s) s->OnPointerClick(e);
}

void EventSystem::ProcessInput() {
    for (size_t i = 0; i < Input::touchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        switch (t.phase) {
            case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
            case TouchPhase::Moved: PointerMove(t.fingerId, t.position); break;
            case TouchPhase::Ended: PointerUp(t.fingerId, t.position); break;
            case TouchPhase::Canceled: PointerUp(t.fingerId, t.position, true); break;
            case TouchPhase::Stationary: break;
        }
    }
    if (const Vec2 wheel = Input::mouseWheel(); wheel != Vec2{})
        if (ScrollView* view = ScrollViewOf(Raycast(Input::mousePosition()))) view->OnScroll(wheel);
    // A pointer whose touch vanished without ending (input reset) must not hold the focus for ever.
    for (size_t k = _pointers.size(); k-- > 0;) {
        // Runs backwards because PointerUp erases the entry being looked at.
        bool live = false;
        for (size_t i = 0; i < Input::touchCount() && !live; ++i) live = Input::GetTouch(i).fingerId == _pointers[k].id;
        if (!live) PointerUp(_pointers[k].id, _pointers[k].position, true);
    }
}

}  // namespace engine
