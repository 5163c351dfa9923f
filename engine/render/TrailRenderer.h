#pragma once
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/RenderCurves.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon left behind a moving object: points dropped as it moves, each fading out over `time`
// seconds, thinning from startWidth to endWidth and fading from startColor to endColor (the head
// is the newest point). Points live in a fixed ring, so trails never allocate while running.
class TrailRenderer : public Renderer {
public:
    explicit TrailRenderer(int capacity = 128);

    float time = 0.5f;
    float startWidth = 0.2f, endWidth = 0.f;
    Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
    FloatCurve widthCurve;  // multiplies the width from head (0) to tail (1) when it has keys
    float minVertexDistance = 0.05f;
    bool emitting = true;
    bool useUnscaledTime = false;

    void Clear();
    int positionCount() const { return _count; }

    Rect bounds() const override;
    void Draw(Canvas& canvas) override;
    void LateUpdate() override;

private:
    struct Point {
        Vec2 pos;
        double born;
    };
    void OnRendererEnable() override { Clear(); }
    double Now() const;
    const Point& At(int i) const { return _ring[(_head + i) % _ring.size()]; }  // 0 oldest
    void PushPoint(Vec2 p);
    void DropOld();

    std::vector<Point> _ring;
    int _head = 0, _count = 0;
    std::vector<StripPoint> _strip;
};

}  // namespace engine
