#include "game/skills/SkillPicture.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace GameScripts {

namespace {

// Unit-box point to screen pixels (y grows downwards on screen).
engine::Vec2 ToScreen(engine::Vec2 p, const engine::Rect& r) { return {r.x + p.x * r.w, r.y + (1 - p.y) * r.h}; }

void DrawPart(engine::Canvas& canvas, const SkillPicture::Part& part, const engine::Rect& r, engine::Color tint,
              std::vector<engine::Vec2>& scratch) {
    const engine::Color color = part.color * tint;
    if (part.kind == SkillPicture::Part::Kind::Circle) {
        canvas.FillCircle(ToScreen(part.center, r), part.radius * std::min(r.w, r.h), color);
        return;
    }
    scratch.clear();
    for (engine::Vec2 p : part.points) scratch.push_back(ToScreen(p, r));
    if (scratch.size() >= 3) canvas.FillPolygon(scratch, color);
}

}  // namespace

engine::VectorSprite SkillPicture::Sprite() const {
    // The picture keeps its scratch points, so drawing it every frame does not allocate.
    return engine::VectorSprite::Icon([parts = parts, scratch = std::vector<engine::Vec2>()](
                                          engine::Canvas& canvas, const engine::Rect& r, engine::Color tint) mutable {
        for (const Part& part : parts) DrawPart(canvas, part, r, tint, scratch);
    });
}

}  // namespace GameScripts
