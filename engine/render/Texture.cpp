/*
 * Creates and edits RGBA images held in memory, four bytes per pixel. Render paints one through a
 * temporary offscreen target and reads the result back, while SetPixel and Fill write the bytes
 * directly; these writes raise the version. An id from a running counter names the texture to the
 * canvases until its destructor makes them forget it.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"

namespace engine {

namespace {
uint64_t NextTextureId() {
    static uint64_t next = 1;
    return next++;
}
// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }
}  // namespace

// A zero or negative side becomes 1. The buffer is sized from the clamped members, so they must
// stay declared before _pixels.
Texture::Texture(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * _height * 4, 0), _id(NextTextureId()) {}

Texture::~Texture() { Canvas::ForgetTextureEverywhere(_id); }

std::shared_ptr<Texture> Texture::Render(int width, int height, const std::function<void(Canvas&)>& draw) {
    auto tex = std::make_shared<Texture>(width, height);
    auto target = OffscreenTarget::Create(tex->width(), tex->height());
    // Without a target the caller gets a fully transparent texture, not null.
    if (!target) return tex;
    target->BeginFrame({0, 0, 0, 0});
    draw(target->canvas());
    target->canvas().Flush();
    target->ReadPixels(tex->_pixels);
    tex->MarkChanged();
    return tex;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    MarkChanged();
}

void Texture::Fill(Color c) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, c);
}

}  // namespace engine
