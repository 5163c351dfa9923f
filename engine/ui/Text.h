#pragma once
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A label: DejaVu Sans or Sans Bold at `fontSize` reference pixels, aligned in its rectangle, wrapped
// at spaces, optionally outlined, with <s>…</s> strike-through when `richText` is on.
// Unlike images, labels do not catch pointers unless asked to (`raycastTarget`).
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    FontStyle font = FontStyle::Regular;
    float fontSize = 22;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    float outlineWidth = 0;  // reference pixels
    Color outlineColor = Color::Black();

    void Draw(const UIDrawContext& context, const Rect& rect, Vec2 scale) override;
    // The lines as last laid out for a rectangle `width` screen pixels wide at `scale`.
    const TextLayout& Layout(float width, Vec2 scale);
    int pixelSize(Vec2 scale) const;

private:
    std::vector<TextRun> _runs;
    TextLayout _layout;
    std::string _laidText;
    int _laidPixels = -1;
    float _laidWidth = -1;
    FontStyle _laidFont = FontStyle::Regular;
    bool _laidRich = true;
};

}  // namespace engine
