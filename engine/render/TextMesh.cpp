#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kMeasurePixels = 64;  // measured at one size and scaled: text width is near linear in size
}

TextStyle TextMesh::Style() const { return {characterSize, font, textColor, anchor, outline, outlineColor}; }

Vec2 TextMesh::Size() const {
    return Fonts::Measure(text, font, kMeasurePixels) * (characterSize / static_cast<float>(kMeasurePixels));
}

Rect TextMesh::bounds() const {
    Vec2 size = Size(), p = transform().position();
    // Screen orientation puts the anchor's y from the top; the world's y runs up.
    return {p.x - anchor.x * size.x, p.y - (1.f - anchor.y) * size.y, size.x, size.y};
}

void TextMesh::Draw(Canvas& canvas) {
    if (text.empty()) return;
    canvas.SetTint(canvas.tint() * EffectiveTint());
    canvas.DrawText(text, transform().position(), Style());
}

}  // namespace engine
