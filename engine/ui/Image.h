#pragma once
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VectorSprite.h"

namespace engine {

class RectTransform;

// Shows a vector sprite in its rectangle, tinted by `color`.
//   Simple: the sprite stretched to the rectangle (corners and edge scale with it against its native size).
//   Sliced: corners and edge keep their reference size however the rectangle stretches (panels, buttons).
//   Filled: only the `fillAmount` part shows, cut horizontally, vertically or round the centre
//           (health bars, cooldowns); corners keep their reference size, the edge is left out.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    VectorSprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;

    // Sizes the element to the sprite's native size.
    void SetNativeSize();
    void Draw(const UIDrawContext& context, const Rect& rect, Vec2 scale) override;

private:
    void DrawShape(Canvas& canvas, const Rect& r, float radius, float border, Color fill, Color edge);
    void DrawFilled(Canvas& canvas, const Rect& r, float radius, Color fill);
    void DrawIcon(Canvas& canvas, const Rect& r, Color fill);

    std::vector<Vec2> _outline;
    ConvexPieces _pieces;
};

}  // namespace engine
