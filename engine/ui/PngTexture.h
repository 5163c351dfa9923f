#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/ui/VectorSprite.h"

namespace engine {

class Texture;

// Pictures that come from outside the program (downloaded icons): PNG bytes decoded into a texture. Anything
// but a PNG of at most `maxSide` pixels a side is refused, with the reason, before a pixel is decoded, so a
// small file cannot ask for a huge image.
class PngTexture {
public:
    static constexpr int kMaxSide = 1024;
    struct Result {
        std::shared_ptr<Texture> texture;  // empty when refused
        std::string error;
    };
    static Result Decode(std::span<const uint8_t> bytes, int maxSide = kMaxSide);
    // A sprite that draws the texture over its whole rectangle, tinted.
    static VectorSprite Sprite(std::shared_ptr<const Texture> texture);
};

}  // namespace engine
