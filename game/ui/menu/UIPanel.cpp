#include "game/ui/menu/UIPanel.h"

#include "engine/core/World.h"

namespace GameScripts {

namespace {
std::vector<UIPanel*> AllPanels() {
    std::vector<UIPanel*> all;
    engine::World::Get().FindObjectsOfType<UIPanel>(all, true);
    return all;
}

std::vector<UIPanel*>& LivePanels() {
    static std::vector<UIPanel*> live;
    return live;
}
}  // namespace

UIPanel::UIPanel() { LivePanels().push_back(this); }
UIPanel::~UIPanel() { std::erase(LivePanels(), this); }

std::vector<std::string> UIPanel::ShowingNames() {
    std::vector<std::string> names;
    for (UIPanel* p : AllPanels())
        if (p->isShowing() && !p->destroyRequested()) names.push_back(p->gameObject()->name());
    return names;
}

UIPanel* UIPanel::FindSettled(const std::string& name) {
    UIPanel* first = nullptr;
    for (UIPanel* p : LivePanels()) {
        const engine::GameObject* go = p->gameObject();
        if (!go || go->dormant() || go->name() != name || !p->isSettled() || p->destroyRequested()) continue;
        if (!first || go->worldIndex() < first->gameObject()->worldIndex()) first = p;  // the world's order
    }
    return first;
}

}  // namespace GameScripts
