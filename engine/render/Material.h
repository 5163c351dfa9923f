#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// Look shared by renderers: a colour that tints them and a main texture whose offset and scale
// ("_MainTex") move the image of every renderer that uses this material at once.
class Material {
public:
    Material() = default;
    explicit Material(Color c) : color(c) {}

    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;

    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale);
    Vec2 GetTextureScale(std::string_view property) const;
    Vec2 mainTextureOffset() const { return _offset; }
    Vec2 mainTextureScale() const { return _scale; }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    bool Known(std::string_view property) const;
    Vec2 _offset{0, 0}, _scale{1, 1};
};

}  // namespace engine
