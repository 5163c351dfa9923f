#include "engine/ui/UISystem.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UICanvas.h"

namespace engine {

void UISystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    EventSystem::Get();
    RenderSystem::Get().AddOverlay(kOverlayDepth, [](Canvas& canvas) { UICanvas::DrawAll(canvas); });
}

}  // namespace engine
