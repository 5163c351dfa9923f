/*
 * Fills an interface image from an address and falls back to a drawn placeholder when no texture
 * comes. Show hides the image, starts the load and finishes in its callback, which picks the
 * sprite, resets the colour, makes the object visible and only then runs `shown`. With a null
 * image nothing is loaded and `shown` never runs.
 */
#include "game/ui/menu/AppIconImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/ui/PngTexture.h"
#include "engine/ui/UIStyle.h"
#include "game/services/AppIcon.h"

namespace GameScripts {

using engine::Color;
using engine::Vec2;

void AppIconImage::Show(const engine::Handle<engine::Image>& image, const std::string& url, std::function<void()> shown) {
    if (!image) return;
    // Hidden before the load begins, so a callback that ran at once would still leave the image
    // visible.
    image->gameObject()->SetActive(false);
    AppIcon::Load(url, [image, shown = std::move(shown)](std::shared_ptr<const engine::Texture> texture) {
        // The image may have been destroyed while the icon was loading.
        if (!image) return;
        image->sprite = texture ? engine::PngTexture::Sprite(std::move(texture)) : Placeholder();
        image->color = Color::White();
        image->gameObject()->SetActive(true);
        if (shown) shown();
    });
}

engine::VectorSprite AppIconImage::Placeholder() {
    // Measures are shares of the rectangle: 100 by 100 gives a frame with corner radius 18 and an
    // inner face inset by 6, 88 across. The style is read inside the drawing callback, so the
    // colours are those current when it runs.
    return engine::VectorSprite::Icon([](engine::Canvas& canvas, const engine::Rect& r, Color tint) {
        const auto& style = engine::UIStyle::Current();
        canvas.FillRoundedRect(r, r.w * 0.18f, style.panelEdge * tint);
        const engine::Rect inner{r.x + r.w * 0.06f, r.y + r.h * 0.06f, r.w * 0.88f, r.h * 0.88f};
        canvas.FillRoundedRect(inner, r.w * 0.14f, style.secondary * tint);
        const Color mark = style.secondaryText * tint;
        canvas.FillCircle({r.x + r.w * 0.66f, r.y + r.h * 0.32f}, r.w * 0.09f, mark);
        const Vec2 hills[3] = {{r.x + r.w * 0.18f, r.y + r.h * 0.78f}, {r.x + r.w * 0.42f, r.y + r.h * 0.44f},
                               {r.x + r.w * 0.66f, r.y + r.h * 0.78f}};
        canvas.FillPolygon(hills, mark);
        const Vec2 small[3] = {{r.x + r.w * 0.50f, r.y + r.h * 0.78f}, {r.x + r.w * 0.66f, r.y + r.h * 0.56f},
                               {r.x + r.w * 0.82f, r.y + r.h * 0.78f}};
        canvas.FillPolygon(small, mark);
    });
}

}  // namespace GameScripts
