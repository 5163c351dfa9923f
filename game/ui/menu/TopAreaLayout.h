#pragma once

namespace engine {
class Transform;
}

namespace GameScripts {

class PanelTopMenu;

// The area above the main panel: the settings and credits pages, and the introduction screen over them.
class TopAreaLayout {
public:
    static PanelTopMenu* Build(engine::Transform* area);
};

}  // namespace GameScripts
