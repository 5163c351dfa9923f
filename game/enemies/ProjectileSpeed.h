#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace GameScripts {

// A plain shot: flies at a fixed velocity from the moment it is taken out of its pool.
class ProjectileSpeed : public engine::Component {
public:
    ProjectileSpeed() { _wantsUpdate = false; }

    engine::Vec2 velocity{};

    void Awake() override;
    void OnEnable() override;

private:
    engine::Handle<engine::Rigidbody2D> _body;
};

}  // namespace GameScripts
