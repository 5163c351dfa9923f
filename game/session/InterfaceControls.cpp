/*
 * Turns a name or path of names into an interface element and the point where a finger would touch
 * it. The search goes through the canvases from the top one down and, inside each, through the
 * children before their parent and the last drawn first, so the first match is the one lying on
 * top. PressPoint accepts interactable controls, ElementPoint any element with a rectangle, and
 * both lay the canvases out before they measure.
 */
#include "game/session/InterfaceControls.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UICanvas.h"

namespace game {

namespace {

// True when the object is named as `name`'s last part and the parts before it name objects above it, in order
// ("A/B": a B somewhere under an A).
bool PathMatches(const engine::GameObject* go, std::string_view name) {
    // For "PanelShop/btBack" the object itself must be btBack; the climb then starts at its parent
    // and passes over objects with other names until it meets PanelShop.
    size_t slash = name.rfind('/');
    if (go->name() != (slash == std::string_view::npos ? name : name.substr(slash + 1))) return false;
    const engine::Transform* t = go->transform().parent();
    while (slash != std::string_view::npos) {
        name = name.substr(0, slash);
        slash = name.rfind('/');
        std::string_view part = slash == std::string_view::npos ? name : name.substr(slash + 1);
        while (t && t->gameObject()->name() != part) t = t->parent();
        if (!t) return false;
        // Steps past the object just matched, so "A/A" needs two different objects.
        t = t->parent();
    }
    return true;
}

// The element of that name drawn last, and so on top, for which `takes` holds.
template <typename T, typename Takes>
T* Search(engine::GameObject* go, std::string_view name, Takes takes) {
    // An inactive child is skipped with all that lies under it. The object the search starts from
    // is not tested for this itself.
    const auto& children = go->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->gameObject()->activeSelf())
            if (auto* found = Search<T>((*it)->gameObject(), name, takes)) return found;
    auto* c = go->GetComponent<T>();
    // An object already asked to be destroyed can still be in the tree, so it is passed over.
    return c && takes(*c) && !go->destroyRequested() && PathMatches(go, name) ? c : nullptr;
}

template <typename T, typename Takes>
T* SearchCanvases(const std::string& name, Takes takes) {
    std::vector<engine::UICanvas*> canvases = engine::UICanvas::Sorted();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* found = Search<T>((*it)->gameObject(), name, takes)) return found;
    return nullptr;
}

// Nothing when no element was found. A rectangle with x 100 and width 40 gives x 120.
std::optional<engine::Vec2> MiddleOf(const engine::RectTransform* rt) {
    if (!rt) return std::nullopt;
    // Rectangles are filled in by layout, so one read before it could be out of date.
    for (engine::UICanvas* canvas : engine::UICanvas::Sorted()) canvas->Layout();
    const engine::Rect& r = rt->rect();
    return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

engine::Selectable* InterfaceControls::Find(const std::string& name) {
    return SearchCanvases<engine::Selectable>(name, [](const engine::Selectable& s) { return s.IsInteractable(); });
}

std::optional<engine::Vec2> InterfaceControls::PressPoint(const std::string& name) {
    engine::Selectable* control = Find(name);
    return control ? MiddleOf(control->GetComponent<engine::RectTransform>()) : std::nullopt;
}

std::optional<engine::Vec2> InterfaceControls::ElementPoint(const std::string& name) {
    return MiddleOf(SearchCanvases<engine::RectTransform>(name, [](const engine::RectTransform&) { return true; }));
}

}  // namespace game
