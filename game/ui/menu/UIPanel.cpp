/*
 * Answers questions about panels by name, leaving out those already marked for destruction.
 */
#include "game/ui/menu/UIPanel.h"

#include "engine/core/World.h"

namespace GameScripts {

namespace {
std::vector<UIPanel*> AllPanels() {
    std::vector<UIPanel*> all;
    engine::World::Get().FindObjectsOfType<UIPanel>(all, true);
    return all;
}
}  // namespace

std::vector<std::string> UIPanel::ShowingNames() {
    std::vector<std::string> names;
    // A panel with a destroy request can still turn up in the search, so showing alone is not
    // enough to list it.
    for (UIPanel* p : AllPanels())
        if (p->isShowing() && !p->destroyRequested()) names.push_back(p->gameObject()->name());
    return names;
}

UIPanel* UIPanel::FindSettled(const std::string& name) {
    return First([&](const UIPanel& p) { return p.gameObject()->name() == name && p.isSettled() && !p.destroyRequested(); });
}

}  // namespace GameScripts
