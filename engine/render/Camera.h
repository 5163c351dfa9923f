#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking at the xy plane from its object's position and rotation.
// Screen points are pixels of the target with the origin at the top-left and y down (as SDL and the
// interface count them); viewport points run from (0, 0) bottom-left to (1, 1) top-right.
class Camera : public Component {
public:
    Camera() { _wantsUpdate = false; }

    float orthographicSize = 4.5f;  // half the view's height in world units
    Color backgroundColor{0, 0, 0, 1};

    // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* main();

    // Set from the render target every frame; 1280x720 until a target says otherwise.
    void SetScreenSize(int width, int height);
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    float aspect() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight); }
    float halfWidth() const { return orthographicSize * aspect(); }
    float pixelsPerUnit() const { return static_cast<float>(_pixelHeight) / (2.f * orthographicSize); }

    // The world rectangle the camera sees (its bounding box when the camera is rotated).
    Rect viewRect() const;
    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int _pixelWidth = 1280, _pixelHeight = 720;
};

}  // namespace engine
