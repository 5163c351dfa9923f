#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Canvas;
class Camera;
class Renderer;
class RenderTarget;

// Draws the world each frame. It hooks the World's frame: after LateUpdate it works out which
// renderers the main camera sees (and sends OnBecameVisible / OnBecameInvisible, also with no
// target attached); in the render phase, when a target is attached, it draws the visible renderers
// sorted by layer, order and age, then the screen-space overlays (the interface) by depth.
class RenderSystem {
public:
    static RenderSystem& Get();

    // The target frames are drawn into; not owned. nullptr draws nothing (visibility still runs).
    void SetTarget(RenderTarget* target) { _target = target; }
    RenderTarget* target() const { return _target; }
    // The screen's size in pixels while no target is attached, so that a run that draws nothing sees the world
    // as a target of that size would. Until it is set, cameras keep the size they were given.
    void SetScreenSize(int width, int height) { _screenSize = {width, height}; }

    using OverlayDraw = std::function<void(Canvas&)>;
    // Overlays draw in pixels after the world, lower depth first (equal depths in the order added).
    int AddOverlay(int depth, OverlayDraw draw);
    void RemoveOverlay(int id);

    // Saves the frame drawn while Time::frameCount equals `frame` (counted from 0) as a PNG at `path`;
    // a frame already past is taken at the next drawn frame.
    void RequestScreenshot(std::string path, uint64_t frame);
    bool screenshotPending() const { return !_shotPath.empty(); }
    // Pictures asked for that could not be written.
    int screenshotFailures() const { return _screenshotFailures; }

    // The two passes the hooks run; public for tools and tests that drive frames by hand.
    void UpdateVisibility();
    void Draw();

    size_t rendererCount() const { return _renderers.size(); }
    // Renderers drawn in the last Draw, back to front.
    const std::vector<Renderer*>& drawList() const { return _drawList; }

    // Internal, for Renderer.
    void Register(Renderer* r);
    void Unregister(Renderer* r);

private:
    RenderSystem();
    struct Overlay {
        int id, depth;
        OverlayDraw draw;
    };
    struct Change {
        Handle<Renderer> renderer;
        bool visible;
    };
    void Notify(Change& change);
    void DrawWorld(Camera* camera);
    void DrawOverlays();
    void TakeScreenshot();
    void SizeCamera(Camera& camera) const;

    RenderTarget* _target = nullptr;
    std::vector<Renderer*> _renderers;
    std::vector<Renderer*> _drawList;
    std::vector<Change> _changes;
    std::vector<Handle<Renderer>> _leftWhileVisible;
    std::vector<Overlay> _overlays, _pendingOverlays;
    int _screenshotFailures = 0;
    std::optional<std::pair<int, int>> _screenSize;
    bool _drawingOverlays = false, _drawingWorld = false;
    int _nextOverlayId = 1;
    std::string _shotPath;
    uint64_t _shotFrame = 0;
};

}  // namespace engine
