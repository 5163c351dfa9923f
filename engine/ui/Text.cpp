/*
 * Lays out and draws a label. Draw gets the broken lines from Layout, which rebuilds them when
 * something they depend on has changed, then aligns the block in the rectangle and each line
 * within it, and draws the segments with their strike-through bars.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {

namespace {
// Where the strike-through runs, as a fraction of the font size below the line's top: through the
// middle of lower-case letters and digits.
constexpr float kStrikeHeight = 0.62f;

// TextAnchor lists its values in rows of three, so the remainder is the column and the quotient
// the row: MiddleRight is 5, column 2, row 1. Reordering the enum would break both functions.
float AlignX(TextAnchor a, const Rect& r, float lineWidth) {
    switch (static_cast<int>(a) % 3) {
        case 0: return r.x;
        case 1: return r.x + (r.w - lineWidth) / 2;
        default: return r.x + r.w - lineWidth;
    }
}
float AlignY(TextAnchor a, const Rect& r, float blockHeight) {
    switch (static_cast<int>(a) / 3) {
        case 0: return r.y;
        // A block taller than the rectangle sticks out equally at both ends: 60 in 40 starts 10
        // above the top.
        case 1: return r.y + (r.h - blockHeight) / 2;
        default: return r.y + r.h - blockHeight;
    }
}
}  // namespace

int Text::pixelSize(Vec2 scale) const { return std::clamp(static_cast<int>(std::lround(fontSize * scale.y)), 2, 512); }

const TextLayout& Text::Layout(float width, Vec2 scale) {
    int px = pixelSize(scale);
    // With wrapping off the width counts as 0, so a resized rectangle does not cause a new layout.
    float wrapWidth = wrap ? width : 0;
    // Whatever changes the line breaks or widths must be compared here, or a stale layout is
    // returned. _laidPixels starts at -1, which pixelSize cannot give, so the first call builds.
    if (px == _laidPixels && wrapWidth == _laidWidth && font == _laidFont && richText == _laidRich &&
        text == _laidText)
        return _layout;
    // The layout's segments are views into _runs, so the runs may change only together with the
    // Build below.
    if (richText) {
        RichText::Parse(text, _runs);
    } else {
        _runs.resize(1);  // the run keeps its room for the next text
        _runs[0].text.assign(text);
        _runs[0].strike = false;
    }
    FontStyle face = font;
    _layout.Build(_runs, wrapWidth, [face, px](std::string_view s) { return Fonts::Measure(s, face, px).x; });
    _laidText = text, _laidPixels = px, _laidWidth = wrapWidth, _laidFont = font, _laidRich = richText;
    return _layout;
}

void Text::Draw(const UIDrawContext& context, const Rect& rect, Vec2 scale) {
    Color tint = context.Apply(color);
    if (text.empty() || tint.a <= 0) return;
    const TextLayout& layout = Layout(rect.w, scale);
    int px = pixelSize(scale);
    float lineHeight = static_cast<float>(Fonts::LineHeight(font, px)) * lineSpacing;
    Rect r{rect.x + context.offset.x, rect.y + context.offset.y, rect.w, rect.h};
    float y = AlignY(alignment, r, lineHeight * static_cast<float>(layout.lines().size()));
    TextStyle style;
    style.size = static_cast<float>(px);
    style.font = font;
    style.color = tint;
    style.outline = outlineWidth * scale.y;
    style.outlineColor = context.Apply(outlineColor);
    // A twelfth of the font size, at least one pixel: 33 pixels give 2.75, rounded to 3. The bar
    // is centred on kStrikeHeight.
    float strikeWidth = std::max(1.f, std::round(static_cast<float>(px) / 12.f));
    Canvas& canvas = *context.canvas;
    for (const TextLayout::Line& line : layout.lines()) {
        float x = AlignX(alignment, r, line.width);
        for (const TextLayout::Segment& s : line.segments) {
            canvas.DrawText(s.text, {x + s.x, y}, style);
            if (s.strike)
                canvas.FillRect({x + s.x, y + static_cast<float>(px) * kStrikeHeight - strikeWidth / 2, s.width, strikeWidth}, tint);
        }
        y += lineHeight;
    }
}

}  // namespace engine
