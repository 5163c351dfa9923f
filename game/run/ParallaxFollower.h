#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/run/Bounds2D.h"

namespace engine {
class Camera;
}

namespace GameScripts {

// One background layer: tiles that copy a share of the camera's movement and are recycled from the
// back to the front as the view moves on. A tile's position is its left end. The layer is laid out as
// it looks with the camera at the first tile's starting local x.
class ParallaxFollower {
public:
    static constexpr float kSmoothTime = 0.001f;

    float parallaxScales = 1;  // 0: fixed in the world; 1: moves with the camera
    float offsetMoveX = 0;     // gap between tiles
    std::vector<engine::Handle<Bounds2D>> backgrounds;

    void Init(engine::Camera* camera);
    void ResetPos();
    void Following();
    void MovePosition();

    int currentIndex() const { return _currentIndex; }
    engine::Vec2 lastFollowPos() const { return _lastFollowPos; }

private:
    Bounds2D* Tile(size_t index) const { return backgrounds[index].get(); }
    bool TilesAlive() const;

    int _currentIndex = 0;
    engine::Handle<engine::Camera> _camera;
    engine::Vec2 _lastFollowPos;
    engine::Vec2 _originPos;
    float camSizeX = 0;
    float _velocity = 0;  // one smoothing velocity for the whole layer
};

}  // namespace GameScripts
