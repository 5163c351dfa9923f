#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/VectorSprite.h"

namespace GameScripts {

// A flat vector picture in a unit box ((0, 0) bottom-left, (1, 1) top-right), drawn into any rectangle.
struct SkillPicture {
    struct Part {
        enum class Kind { Polygon, Circle };
        Kind kind = Kind::Polygon;
        std::vector<engine::Vec2> points;  // Polygon
        engine::Vec2 center{0.5f, 0.5f};   // Circle
        float radius = 0.5f;               // Circle, in box widths
        engine::Color color = engine::Color::White();
    };
    std::vector<Part> parts;

    bool empty() const { return parts.empty(); }
    // An interface image of the picture; the image's tint multiplies every colour.
    engine::VectorSprite Sprite() const;
};

}  // namespace GameScripts
