#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"

namespace engine {

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

Graphic* EventSystem::Raycast(Vec2 p) const {
    UICanvas::Sorted(_canvases);
    for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) {
        (*it)->Layout();
        if (Graphic* g = (*it)->Raycast(p)) return g;
    }
    return nullptr;
}

Selectable* EventSystem::ControlAt(Vec2 p) const {
    Graphic* g = Raycast(p);
    Selectable* s = g ? g->gameObject()->GetComponentInParent<Selectable>() : nullptr;
    return s && s->enabled() ? s : nullptr;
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
    if (Pointer* old = Find(id)) PointerUp(id, old->position, true);
    Selectable* s = ControlAt(pos);
    if (s && !s->IsInteractable()) s = nullptr;  // a disabled control still catches the pointer, and ignores it
    _pointers.push_back({id, pos, pos, s});
    if (s) s->OnPointerDown(EventOf(_pointers.back(), {}));
}

void EventSystem::PointerMove(int id, Vec2 pos) {
    Pointer* p = Find(id);
    if (!p) return;
    Vec2 delta = pos - p->position;
    p->position = pos;
    Selectable* s = p->pressed.get();
    if (!s) return;
    s->SetPointerInside(ControlAt(pos) == s);
    s->OnDrag(EventOf(*p, delta));
}

void EventSystem::PointerUp(int id, Vec2 pos, bool canceled) {
    Pointer* p = Find(id);
    if (!p) return;
    p->position = pos;
    Pointer released = *p;
    std::erase_if(_pointers, [id](const Pointer& q) { return q.id == id; });
    Selectable* s = released.pressed.get();
    if (!s) return;
    PointerEvent e = EventOf(released, {});
    s->OnPointerUp(e);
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
    // A pointer whose touch vanished without ending (input reset) must not hold the focus for ever.
    for (size_t k = _pointers.size(); k-- > 0;) {
        bool live = false;
        for (size_t i = 0; i < Input::touchCount() && !live; ++i) live = Input::GetTouch(i).fingerId == _pointers[k].id;
        if (!live) PointerUp(_pointers[k].id, _pointers[k].position, true);
    }
}

}  // namespace engine
