#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Renderer;
}

namespace game {

// Scrolls the main texture of a shared material sideways: every renderer using it scrolls together.
class OffsetScroller : public engine::Component {
public:
    engine::Renderer* targetRenderer = nullptr;  // the object's own when not set
    std::string sortingLayerName = "far";
    float scrollSpeed = 0.1f;

    void Start() override;
    void Update() override;

private:
    engine::Vec2 savedOffset;
};

}  // namespace game
