#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;

// An image made by code at start-up: RGBA pixels kept in memory and uploaded lazily to every
// canvas that draws it (a window and an offscreen target can both show the same texture).
class Texture {
public:
    Texture(int width, int height);  // fully transparent
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Pixels drawn with a canvas in pixel units (origin top-left, y down) on a transparent background.
    static std::shared_ptr<Texture> Render(int width, int height, const std::function<void(Canvas&)>& draw);

    int width() const { return _width; }
    int height() const { return _height; }
    Color GetPixel(int x, int y) const;        // transparent outside the image
    void SetPixel(int x, int y, Color color);  // ignored outside the image
    void Fill(Color color);
    // Raw RGBA bytes, 4 per pixel, rows top to bottom. Call MarkChanged() after writing through it.
    uint8_t* data() { return _pixels.data(); }
    const uint8_t* data() const { return _pixels.data(); }
    void MarkChanged() { ++_version; }

    bool smooth = true;  // linear filtering when scaled; false for crisp pixel art

    uint64_t id() const { return _id; }
    uint32_t version() const { return _version; }

private:
    int _width, _height;
    std::vector<uint8_t> _pixels;
    uint64_t _id;
    uint32_t _version = 1;
};

}  // namespace engine
