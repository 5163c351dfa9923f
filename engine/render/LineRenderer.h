#pragma once
#include <span>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/RenderCurves.h"
#include "engine/render/Renderer.h"
#include "engine/render/WidthOverTime.h"

namespace engine {

// A line through a list of points, in world space or in the object's local space, with its width
// and colour running from the start values to the end values (or along the curves when given).
class LineRenderer : public Renderer {
public:
    LineRenderer() { _wantsUpdate = true; }  // for its width over time

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    FloatCurve widthCurve;      // multiplies the width along the line when it has keys
    float widthMultiplier = 1;  // multiplies every width
    WidthOverTime widthOverTime;  // multiplies every width by its value at the (scaled) time it has run
    ColorGradient colorGradient;  // replaces start/end colours when it has keys

    void SetPositions(std::span<const Vec2> points);
    void SetPosition(int index, Vec2 point);  // ignored outside the list
    Vec2 GetPosition(int index) const;
    void SetPositionCount(int count);
    int positionCount() const { return static_cast<int>(_points.size()); }

    Rect bounds() const override;
    void Draw(Canvas& canvas) override;
    void Update() override;

private:
    std::vector<Vec2> _points;
    std::vector<StripPoint> _strip;
};

}  // namespace engine
