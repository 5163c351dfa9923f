#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/ResetValueObject.h"
#include "game/run/Bounds2D.h"

namespace engine {
class Camera;
}

namespace GameScripts {

// A floating platform of a stage. It waits hidden until the level flow places it ahead of the view,
// and hides itself again once it is far enough behind the view. Its position is its left end.
class PlatformController : public engine::Component {
public:
    engine::Handle<Bounds2D> bound;  // gives the platform's width
    std::vector<engine::Handle<game::ResetValueObject>> allResetObjects;

    bool isActivePlatform() const { return _isActivePlatform; }
    float platformSizeX() const;

    // Restores everything on the platform, moves it to `position` and shows it.
    void Spawn(engine::Vec2 position);
    void Despawn();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool _isActivePlatform = false;
    float _cullOffsetX = 20;
    engine::Handle<engine::Camera> m_Cam;
    float camSizeX = 0;
};

}  // namespace GameScripts
