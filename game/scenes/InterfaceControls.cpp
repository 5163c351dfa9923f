/*
 * Looks up an interactable control by name or path and works out where a press on it should land.
 * Find tries the canvases from last to first in sorted order and hands each to Search, which walks
 * the object tree and tests names with PathEndsWith. PressPoint builds on Find and needs a layout
 * pass before it reads the rectangle.
 */
#include "game/scenes/InterfaceControls.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UICanvas.h"

namespace game {

namespace {

// True when the object's path ends with `name`'s parts ("A/B": B, under an A).
bool PathEndsWith(const engine::GameObject* go, std::string_view name) {
    const engine::Transform* t = &go->transform();
    // Parts are matched from the end: for "Shop/Buy" the object must be "Buy" and its direct
    // parent "Shop". An empty name matches every object.
    while (!name.empty()) {
        if (!t) return false;
        size_t slash = name.rfind('/');
        std::string_view part = slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (t->gameObject()->name() != part) return false;
        name = slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
        t = t->parent();
    }
    return true;
}

// Children come before their parent and the last child first, so later siblings win over earlier
// ones. An inactive child hides its whole subtree from the search.
engine::Selectable* Search(engine::GameObject* go, std::string_view name) {
    const auto& children = go->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->gameObject()->activeSelf())
            if (auto* found = Search((*it)->gameObject(), name)) return found;
    auto* s = go->GetComponent<engine::Selectable>();
    return s && s->IsInteractable() && !go->destroyRequested() && PathEndsWith(go, name) ? s : nullptr;
}

}  // namespace

engine::Selectable* InterfaceControls::Find(const std::string& name) {
    std::vector<engine::UICanvas*> canvases = engine::UICanvas::Sorted();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* found = Search((*it)->gameObject(), name)) return found;
    return nullptr;
}

std::optional<engine::Vec2> InterfaceControls::PressPoint(const std::string& name) {
    engine::Selectable* control = Find(name);
    if (!control) return std::nullopt;
    // Rectangles are read just after this pass, so the centre fits the present layout.
    for (engine::UICanvas* canvas : engine::UICanvas::Sorted()) canvas->Layout();
    auto* rt = control->GetComponent<engine::RectTransform>();
    if (!rt) return std::nullopt;
    const engine::Rect& r = rt->rect();
    return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace game
