#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/WidthOverTime.h"

namespace engine {

// A lightning bolt through an ordered list of targets (fixed points, or objects it follows), drawn in world
// space as a wide glow with a thin core along a jagged path. While `autoGen` is on the path's kinks are
// drawn anew every frame; off, the last ones hold (still following the targets). Its width follows
// `widthOverTime` from the moment the first target is added after a Clear.
class LightningBolt : public Renderer {
public:
    LightningBolt() { _wantsUpdate = true; }

    bool autoGen = false;
    float segmentLength = 0.3f;  // about this long between two kinks, world units
    float jaggedness = 0.3f;     // the largest sideways kink, world units
    float glowWidth = 0.32f, coreWidth = 0.07f;
    Color glowColor{0.31f, 0.89f, 1.f, 0.5f};
    Color coreColor = Color::White();
    WidthOverTime widthOverTime;

    void AddTarget(Vec2 point);
    // Follows `target`'s position plus `offset`; a target destroyed or deactivated keeps its last place.
    void AddTarget(const Handle<GameObject>& target, Vec2 offset = {});
    void Clear();
    int targetCount() const { return static_cast<int>(_targets.size()); }
    // Where target `index` is now (zero outside the list).
    Vec2 TargetPosition(int index) const;
    // The path as last drawn or generated: the targets with the kinks between them.
    std::span<const Vec2> path() const { return _path; }

    Rect bounds() const override;
    void Draw(Canvas& canvas) override;
    void Update() override;

private:
    struct Target {
        Handle<GameObject> follow;
        Vec2 offset;
        Vec2 point;  // the fixed point, or the last known place of the followed object
    };
    void Regenerate();
    void BuildPath();
    void DrawStrip(Canvas& canvas, float width, Color color);
    float NextJitter();  // -1..1, from the bolt's own sequence (drawing never draws on the game's random)

    std::vector<Target> _targets;
    std::vector<float> _jitter;  // one per kink, -1..1
    std::vector<Vec2> _path;
    std::vector<StripPoint> _strip;
    uint32_t _seed = 0x2545F491u;
};

}  // namespace engine
