#pragma once
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {

// Text placed in the world at its object's position (upright on screen; rotation is ignored).
class TextMesh : public Renderer {
public:
    std::string text;
    float characterSize = 0.5f;  // font size in world units
    FontStyle font = FontStyle::Bold;
    Color textColor = Color::White();
    Vec2 anchor{0.5f, 0.5f};  // pivot of the text's box, (0, 0) left-top in screen orientation
    float outline = 0;        // world units
    Color outlineColor = Color::Black();

    Vec2 Size() const;  // of the text's box in world units
    Rect bounds() const override;
    void Draw(Canvas& canvas) override;

private:
    TextStyle Style() const;
};

}  // namespace engine
