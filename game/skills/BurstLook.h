#pragma once
#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace GameScripts {

// An authored one-shot particle burst: how many, colours, lifetime, speed and size ranges.
struct BurstLook {
    int count = 10;
    engine::Color colorMin = engine::Color::White(), colorMax = engine::Color::White();
    engine::FloatRange lifetime{0.2f, 0.3f}, speed{2, 4}, size{0.05f, 0.1f};

    // Absent fields keep their defaults; wrong ones are reported.
    static BurstLook Read(const engine::ContentFile::Node& node);
    // A radial, world-space burst that plays only when told (Play or Emit), fading as it goes.
    engine::ParticleSystem* AddTo(engine::GameObject* go) const;
};

}  // namespace GameScripts
