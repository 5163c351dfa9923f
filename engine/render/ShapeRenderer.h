#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeStyler.h"

namespace engine {

enum class ShapeType { Polygon, Capsule, Ellipse, Rect, GradientRect };

// One filled shape in the renderer's local space.
struct Shape {
    ShapeType type = ShapeType::Polygon;
    std::vector<Vec2> points;    // Polygon: outline, convex or simple concave
    Vec2 center{}, size{1, 1};   // Ellipse: centre and radii; Rect / GradientRect: centre and full size
    Vec2 a{}, b{};               // Capsule: the two end centres
    float radius = 0.5f;         // Capsule
    float rotation = 0;          // Ellipse, Rect: degrees
    Color fill = Color::White();
    Color fill2 = Color::Black();  // GradientRect: colour at the top (vertical) or right (horizontal)
    GradientDirection direction = GradientDirection::Vertical;
    bool outline = true;  // the darker outline of the house style
    bool rim = true;      // the light rim on the side facing the sky

    static Shape Polygon(std::vector<Vec2> points, Color fill);
    static Shape Capsule(Vec2 a, Vec2 b, float radius, Color fill);
    static Shape Ellipse(Vec2 center, Vec2 radii, Color fill, float rotation = 0);
    static Shape Box(Vec2 center, Vec2 size, Color fill, float rotation = 0);
    static Shape Gradient(Vec2 center, Vec2 size, Color bottomOrLeft, Color topOrRight,
                          GradientDirection direction = GradientDirection::Vertical);
};

// Draws a list of flat shapes with the house style. Outlines are tessellated once when the shapes
// change; a steady frame only transforms and queues them.
class ShapeRenderer : public Renderer {
public:
    ShapeStyle style;

    void SetShapes(std::vector<Shape> shapes);
    void AddShape(Shape shape);
    const std::vector<Shape>& shapes() const { return _shapes; }
    // Edit in place; the outlines are rebuilt before the next draw.
    std::vector<Shape>& EditShapes();

    Rect bounds() const override;
    void Draw(Canvas& canvas) override;

private:
    struct Cached {
        std::vector<Vec2> outline;
        std::vector<int> triangles;
        Rect box;
    };
    void Rebuild() const;

    std::vector<Shape> _shapes;
    mutable std::vector<Cached> _cache;
    mutable Rect _localBox;
    mutable bool _dirty = true;
    ShapeStyler _styler;
};

}  // namespace engine
