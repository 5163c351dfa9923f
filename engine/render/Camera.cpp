/*
 * Turns world coordinates into target pixels and back through one affine matrix, and keeps the
 * list of enabled cameras that main() picks from. WorldToScreenMatrix is the base of the other
 * conversions: the way back inverts it, the viewport versions scale by the pixel size and flip y,
 * and viewRect takes the bounds of the four viewport corners.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    auto& all = Cameras();
    for (Camera* c : all)
        if (c->gameObject()->tag == "MainCamera") return c;
    return all.empty() ? nullptr : all.front();
}

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

void Camera::SetScreenSize(int width, int height) {
    // At least one pixel each way keeps aspect() and the viewport divisions away from zero.
    _pixelWidth = std::max(1, width);
    _pixelHeight = std::max(1, height);
}

Affine Camera::WorldToScreenMatrix() const {
    float ppu = pixelsPerUnit();
    Affine screen{ppu, 0, 0, -ppu, static_cast<float>(_pixelWidth) * 0.5f, static_cast<float>(_pixelHeight) * 0.5f};
    const Transform& t = transform();
    // Applied right to left: move the camera to the origin, undo its rotation, then scale, flip y
    // and centre. At 1280x720 and size 4.5 a unit is 80 pixels, so a point one unit above an
    // unrotated camera lands at (640, 280).
    return screen * Affine::TRS({}, -t.rotation(), {1, 1}) * Affine::TRS(-t.position(), 0, {1, 1});
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return WorldToScreenMatrix().Inverse().Apply(screen); }

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    Vec2 s = WorldToScreenPoint(world);
    return {s.x / static_cast<float>(_pixelWidth), 1.f - s.y / static_cast<float>(_pixelHeight)};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 v) const {
    return ScreenToWorldPoint({v.x * static_cast<float>(_pixelWidth), (1.f - v.y) * static_cast<float>(_pixelHeight)});
}

Rect Camera::viewRect() const {
    Vec2 corners[4] = {ViewportToWorldPoint({0, 0}), ViewportToWorldPoint({1, 0}), ViewportToWorldPoint({1, 1}),
                       ViewportToWorldPoint({0, 1})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
