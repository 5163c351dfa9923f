#pragma once
#include "engine/core/Transform.h"
#include "game/ui/ingame/HudLayout.h"

namespace GameScripts {

class PanelGamePlay;

// Builds the display's widget tree on a canvas and hands every part to the panel: the groups hang on the
// screen's corners and top edge inside the outer 3 % of the width, sized for a phone held sideways.
class PanelGamePlayLayout {
public:
    static PanelGamePlay* Build(engine::Transform* canvas, const HudLayout& layout);
};

}  // namespace GameScripts
