#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Mesh;
}

namespace game {

// Sways the upper part of a tree's mesh; off while the tree is out of view.
class AnimateTree : public engine::Component {
public:
    std::shared_ptr<engine::Mesh> mesh;

    void Start() override;
    void Update() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

private:
    std::vector<engine::Vec2> verts_ref, verts;
    float time_offset = 0;
};

}  // namespace game
