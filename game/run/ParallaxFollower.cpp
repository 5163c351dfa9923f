/*
 * Moves a row of background tiles by a share of the camera's travel and reuses them to keep the
 * view covered. Init stores the camera and the first tile's starting place, from which ResetPos
 * lays out the row. After that, each frame needs Following and then MovePosition, which share the
 * index of the front tile. If a tile is gone, the layer stays still.
 */
#include "game/run/ParallaxFollower.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace GameScripts {

bool ParallaxFollower::TilesAlive() const {
    return !backgrounds.empty() &&
           std::all_of(backgrounds.begin(), backgrounds.end(), [](auto& h) { return h.get() != nullptr; });
}

void ParallaxFollower::Init(engine::Camera* camera) {
    _camera = camera;
    _currentIndex = 0;
    if (camera) camSizeX = camera->halfWidth();
    if (!TilesAlive()) return;
    _originPos = Tile(0)->transform().localPosition();
    ResetPos();
}

void ParallaxFollower::ResetPos() {
    if (!TilesAlive()) return;
    Tile(0)->transform().SetLocalPosition(_originPos);
    // Measuring restarts from the origin rather than the camera, so the next Following applies the
    // layer's share of the whole distance between them.
    _lastFollowPos = _originPos;
    // Each tile is placed from the one before it, so the order matters. With a width of 10 and a
    // gap of 2, a tile at 0 puts the next at 12.
    for (size_t i = 1; i < backgrounds.size(); ++i) {
        const Bounds2D* previous = Tile(i - 1);
        engine::Vec2 at = previous->transform().position();
        Tile(i)->transform().SetPosition({at.x + previous->width() + offsetMoveX, at.y});
    }
}

void ParallaxFollower::Following() {
    engine::Camera* camera = _camera.get();
    if (!camera || !TilesAlive()) return;
    engine::Vec2 cameraPos = camera->transform().position();
    // With a scale of 0.5, a camera going from 10 to 12 shifts the tiles by 1.
    float shift = parallaxScales * (cameraPos.x - _lastFollowPos.x);
    for (auto& handle : backgrounds) {
        engine::Transform& tile = handle->transform();
        engine::Vec2 at = tile.position();
        float targetX = at.x + shift;
        // A layer that moves fully with the camera skips the smoothing, so it can't trail behind
        // it.
        float x = parallaxScales == 1.f
                      ? targetX
                      : engine::Mathf::SmoothDamp(at.x, targetX, _velocity, kSmoothTime, engine::Time::deltaTime);
        tile.SetPosition({x, at.y});
    }
    _lastFollowPos = cameraPos;
}

void ParallaxFollower::MovePosition() {
    engine::Camera* camera = _camera.get();
    if (!camera || backgrounds.size() < 2 || !TilesAlive()) return;
    camSizeX = camera->halfWidth();
    const Bounds2D* current = Tile(static_cast<size_t>(_currentIndex));
    float rightEnd = current->transform().position().x + current->width();
    // With the camera at 10 and a half width of 8, nothing happens until the front tile's right
    // end drops below 18. One tile at most is moved per call.
    if (rightEnd >= camera->transform().position().x + camSizeX) return;
    // The tile after the front one in the ring is the rearmost. With three tiles, index 2 is
    // followed by 0.
    size_t next = (static_cast<size_t>(_currentIndex) + 1) % backgrounds.size();
    engine::Transform& tile = Tile(next)->transform();
    tile.SetPosition({rightEnd + offsetMoveX, tile.position().y});
    _currentIndex = static_cast<int>(next);
}

}  // namespace GameScripts
