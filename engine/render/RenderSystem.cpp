/*
 * Keeps the list of renderers, decides which are in view and draws each frame. Two World hooks
 * drive it: after late update UpdateVisibility sets each renderer's flag and notifies its object,
 * then the render phase draws the flagged ones in sorted order with overlays on top. Callbacks can
 * add or remove things in the middle of a pass, so flags, pending lists and handles put such
 * changes off until the loops are done.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

RenderSystem::RenderSystem() {
    _renderers.reserve(1024);
    _drawList.reserve(1024);
    _changes.reserve(256);
    World::Get().AddHook(Phase::AfterLateUpdate, [this](float) { UpdateVisibility(); });
    World::Get().AddHook(Phase::Render, [this](float) { Draw(); });
}

void RenderSystem::Register(Renderer* r) {
    if (r->_registryIndex >= 0) return;
    // Remembering the slot lets Unregister remove a renderer without a search.
    r->_registryIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(r);
}

void RenderSystem::Unregister(Renderer* r) {
    int i = r->_registryIndex;
    if (i < 0) return;
    // The last renderer moves into the freed slot and learns its new index. The -1 has to be
    // written afterwards, because r may itself be the last one.
    _renderers[i] = _renderers.back();
    _renderers[i]->_registryIndex = i;
    _renderers.pop_back();
    r->_registryIndex = -1;
    // Erasing during DrawWorld would shift the list it is looping over.
    if (!_drawingWorld) std::erase(_drawList, r);
    if (r->isVisible()) {
        // Told at the next visibility pass, once whatever switched it off has finished.
        r->_visible = false;
        _leftWhileVisible.emplace_back(r);
    }
}

int RenderSystem::AddOverlay(int depth, OverlayDraw draw) {
    int id = _nextOverlayId++;
    Overlay o{id, depth, std::move(draw)};
    // Inserting now could move the overlay that is running, so it waits for the end of
    // DrawOverlays and first draws in the next pass.
    if (_drawingOverlays) {
        _pendingOverlays.push_back(std::move(o));
        return id;
    }
    // Goes in after equal depths: adding depth 5 to 0, 5, 5, 10 puts it just before the 10, so
    // equal overlays draw in the order they were added.
    auto at = std::upper_bound(_overlays.begin(), _overlays.end(), depth,
                               [](int d, const Overlay& e) { return d < e.depth; });
    _overlays.insert(at, std::move(o));
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(_pendingOverlays, [id](const Overlay& o) { return o.id == id; });
    for (auto& o : _overlays)
        if (o.id == id) o.id = 0;  // swept once no overlay is running
    if (!_drawingOverlays) std::erase_if(_overlays, [](const Overlay& o) { return o.id == 0; });
}

void RenderSystem::RequestScreenshot(std::string path, uint64_t frame) {
    // One request is held at a time; a newer one replaces it.
    _shotPath = std::move(path);
    _shotFrame = frame;
}

void RenderSystem::UpdateVisibility() {
    Camera* camera = Camera::main();
    if (camera) SizeCamera(*camera);
    Rect view = camera ? camera->viewRect() : Rect{};
    _changes.clear();
    // Departures are queued first, so a renderer switched off and on again between passes hears
    // invisible before visible. Handles to destroyed renderers are skipped.
    for (auto& h : _leftWhileVisible)
        if (h) _changes.push_back({h, false});
    _leftWhileVisible.clear();
    for (Renderer* r : _renderers) {
        // Without a camera nothing counts as visible.
        bool visible = camera && r->bounds().Overlaps(view);
        if (visible == r->isVisible()) continue;
        r->_visible = visible;
        _changes.push_back({Handle<Renderer>(r), visible});
    }
    // Notified only after the loop, since a callback may register or unregister renderers and so
    // change _renderers.
    for (auto& change : _changes) Notify(change);
}

void RenderSystem::SizeCamera(Camera& camera) const {
    // The target's size wins over a stored screen size; with neither, the camera keeps what it
    // has.
    if (_target) camera.SetScreenSize(_target->width(), _target->height());
    else if (_screenSize) camera.SetScreenSize(_screenSize->first, _screenSize->second);
}

void RenderSystem::Notify(Change& change) {
    // An earlier callback may have destroyed this renderer, so the handle is checked again here.
    Renderer* r = change.renderer.get();
    if (!r) return;
    GameObject* go = r->gameObject();
    // The size is read afresh on each turn because a callback may add components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->destroyRequested()) continue;
        if (change.visible) c->OnBecameVisible();
        else c->OnBecameInvisible();
    }
}

void RenderSystem::Draw() {
    if (!_target) {
        if (!_shotPath.empty() && Time::frameCount >= _shotFrame) {
            Log::Warning("Render: no target to take the screenshot {} from", _shotPath);
            // Dropping the request makes the warning appear once, not every frame.
            _shotPath.clear();
        }
        return;
    }
    Camera* camera = Camera::main();
    if (camera) SizeCamera(*camera);
    _target->BeginFrame(camera ? camera->backgroundColor : Color::Black());
    _drawList.clear();
    if (camera) DrawWorld(camera);
    DrawOverlays();
    // Comes after the overlays, so they are in the picture, and before EndFrame closes the frame.
    if (!_shotPath.empty() && Time::frameCount >= _shotFrame) TakeScreenshot();
    _target->EndFrame();
}

void RenderSystem::DrawWorld(Camera* camera) {
    for (Renderer* r : _renderers)
        if (r->isVisible()) _drawList.push_back(r);
    // The serial makes the order total, so equal layers and orders keep their creation order.
    std::sort(_drawList.begin(), _drawList.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial() < b->serial();
    });
    Canvas& canvas = _target->canvas();
    Affine view = camera->WorldToScreenMatrix();
    _drawingWorld = true;
    for (Renderer* r : _drawList) {
        // Set anew for each renderer because Draw methods multiply their own tint into the canvas,
        // which would otherwise carry over to the next.
        canvas.SetView(view);
        canvas.SetTint(Color::White());
        canvas.SetBlendMode(r->blendMode);
        r->Draw(canvas);
    }
    _drawingWorld = false;
}

void RenderSystem::DrawOverlays() {
    Canvas& canvas = _target->canvas();
    _drawingOverlays = true;
    for (size_t i = 0; i < _overlays.size(); ++i) {
        // An overlay removed earlier in this pass is still in the list with id 0 and must not run.
        if (_overlays[i].id == 0) continue;
        canvas.SetPixelView();
        canvas.SetTint(Color::White());
        canvas.SetBlendMode(BlendMode::Alpha);
        _overlays[i].draw(canvas);
    }
    _drawingOverlays = false;
    std::erase_if(_overlays, [](const Overlay& o) { return o.id == 0; });
    for (auto& o : _pendingOverlays) {
        auto at = std::upper_bound(_overlays.begin(), _overlays.end(), o.depth,
                                   [](int d, const Overlay& e) { return d < e.depth; });
        _overlays.insert(at, std::move(o));
    }
    _pendingOverlays.clear();
}

void RenderSystem::TakeScreenshot() {
    if (!_target->SaveScreenshot(_shotPath)) ++_screenshotFailures;
    // Cleared on failure too, so each request gets one attempt.
    _shotPath.clear();
}

}  // namespace engine
