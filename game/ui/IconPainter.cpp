/*
 * Turns shapes given in unit coordinates into canvas calls for one icon. The constructor fits a
 * square into the target rectangle; P then maps points, S scales lengths and Tint multiplies
 * colours for every shape drawn. Sprite makes a fresh painter each time the image is painted, so
 * an icon follows its rectangle and tint.
 */
#include "game/ui/IconPainter.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace GameScripts {

using engine::Color;
using engine::Vec2;

IconPainter::IconPainter(engine::Canvas& canvas, const engine::Rect& rect, Color tint)
    : _canvas(canvas), _side(std::min(rect.w, rect.h)), _tint(tint) {
    // The square is centred along the longer side: in a 200 by 100 rectangle at (0, 0) the side is
    // 100 and the origin (50, 0).
    _origin = {rect.x + (rect.w - _side) / 2, rect.y + (rect.h - _side) / 2};
    // The outline grows with the icon but never falls below 1.2, so small icons keep a visible
    // edge: a side of 100 gives 4.5, while 20 would give 0.9 and gets 1.2.
    _outline = std::max(1.2f, _side * 0.045f);
}

engine::VectorSprite IconPainter::Sprite(Draw draw) {
    return engine::VectorSprite::Icon([draw](engine::Canvas& canvas, const engine::Rect& r, Color tint) {
        IconPainter p(canvas, r, tint);
        draw(p);
    });
}

void IconPainter::Circle(float x, float y, float r, Color c, bool outlined) {
    _canvas.FillCircle(P(x, y), S(r), Tint(c));
    if (outlined) _canvas.StrokeEllipse(P(x, y), {S(r), S(r)}, _outline, Tint(Dark(c)));
}

void IconPainter::Ellipse(float x, float y, float rx, float ry, Color c, float degrees, bool outlined) {
    _canvas.FillEllipse(P(x, y), {S(rx), S(ry)}, Tint(c), degrees);
    if (outlined) _canvas.StrokeEllipse(P(x, y), {S(rx), S(ry)}, _outline, Tint(Dark(c)), degrees);
}

void IconPainter::Map(std::initializer_list<Vec2> unitPoints) {
    // Clearing keeps the vector's storage for the next shape. The mapped points last only until
    // the next Map call by any painter, so they must be drawn straight away.
    _points.clear();
    for (Vec2 p : unitPoints) _points.push_back(P(p.x, p.y));
}

void IconPainter::Polygon(std::initializer_list<Vec2> unitPoints, Color c, bool outlined) {
    Map(unitPoints);
    _canvas.FillPolygon(_points, Tint(c));
    if (outlined) _canvas.StrokePolygon(_points, _outline, Tint(Dark(c)));
}

void IconPainter::Capsule(float x0, float y0, float x1, float y1, float r, Color c, bool outlined) {
    // The border is a wider dark capsule under a narrower one, split evenly about the given
    // radius. With a radius of 6 and an outline of 4.5 they measure 8.25 and 3.75, which leaves
    // 4.5 of border.
    if (outlined) _canvas.FillCapsule(P(x0, y0), P(x1, y1), S(r) + _outline * 0.5f, Tint(Dark(c)));
    _canvas.FillCapsule(P(x0, y0), P(x1, y1), outlined ? S(r) - _outline * 0.5f : S(r), Tint(c));
}

void IconPainter::Line(float x0, float y0, float x1, float y1, float width, Color c) {
    _canvas.DrawLine(P(x0, y0), P(x1, y1), S(width), Tint(c));
}

void IconPainter::Arc(float x, float y, float r, float fromDegrees, float sweepDegrees, float width,
                      Color c) {
    _canvas.StrokeArc(P(x, y), S(r), fromDegrees, sweepDegrees, S(width), Tint(c));
}

void IconPainter::Ring(float x, float y, float r, float width, Color c) {
    _canvas.StrokeEllipse(P(x, y), {S(r), S(r)}, S(width), Tint(c));
}

void IconPainter::Stroke(std::initializer_list<Vec2> unitPoints, float width, Color c) {
    Map(unitPoints);
    _canvas.StrokePolyline(_points, S(width), Tint(c));
}

}  // namespace GameScripts
