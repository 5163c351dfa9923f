#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

// Small pieces the template builders share.
class TemplateParts {
public:
    // A child object at a local position, on a physics layer.
    static engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec2 at,
                                     int layer);
};

}  // namespace game
