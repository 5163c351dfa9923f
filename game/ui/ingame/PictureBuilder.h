#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "game/skills/SkillPicture.h"

namespace GameScripts {

// Builds a SkillPicture in the game's flat style: every outlined shape gets a darker copy grown by the
// outline width beneath it (the fill at 45 %). Points are in the picture's unit box, y up.
class PictureBuilder {
public:
    explicit PictureBuilder(float outline = 0.035f) : _outline(outline) {}

    PictureBuilder& Polygon(std::vector<engine::Vec2> points, engine::Color c, bool outlined = true);
    PictureBuilder& Circle(engine::Vec2 center, float radius, engine::Color c, bool outlined = true);
    // A thick arc as a polygon; degrees counter-clockwise from the right (y up).
    PictureBuilder& Band(engine::Vec2 center, float radius, float fromDegrees, float sweepDegrees,
                         float width, engine::Color c, bool outlined = true);
    // A straight bar of `width` from a to b.
    PictureBuilder& Bar(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c, bool outlined = true);
    // A star of `points` tips between radii `outer` and `inner`, turned by `degrees`.
    PictureBuilder& Star(engine::Vec2 center, int points, float outer, float inner, float degrees,
                         engine::Color c, bool outlined = true);

    SkillPicture Build() const { return _picture; }

    // The outline grown outward from a simple polygon by `width` (mitred, with the mitre capped).
    static std::vector<engine::Vec2> Grow(const std::vector<engine::Vec2>& points, float width);

private:
    float _outline;
    SkillPicture _picture;
};

}  // namespace GameScripts
