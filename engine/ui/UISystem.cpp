/*
 * Connects pointer events, focus navigation and canvas drawing to the input and render layers
 * through callbacks, which those layers then run; Install may be called repeatedly.
 */
#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/UICanvas.h"

namespace engine {

void UISystem::Install() {
    EventSystem& events = EventSystem::Get();
    // Asked again at every install: whatever answered before (a stand-in in a test) gives way.
    Input::SetUIQueries({[&events](Vec2 p) { return events.IsPointerOverUI(p); }, [&events] { return events.hasFocus(); }});
    static bool installed = false;
    // Running past here twice would add the same listeners and overlays again, handling input and
    // drawing twice a frame.
    if (installed) return;
    installed = true;
    Input::AddFrameListener([&events] { events.ProcessInput(); });
    Input::AddFrameListener([] { FocusNavigation::Get().ProcessInput(); });
    RenderSystem::Get().AddOverlay(kOverlayDepth, [](Canvas& canvas) { UICanvas::DrawAll(canvas); });
    RenderSystem::Get().AddOverlay(kOverlayDepth + 1, [](Canvas& canvas) { FocusNavigation::Get().Draw(canvas); });
}

}  // namespace engine
