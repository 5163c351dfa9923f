/*
 * Builds menu elements through UIFactory and then positions them in their parent. Place hangs
 * labels, buttons and amounts from one point, while full-screen groups stretch instead. Popup
 * layers a dimmed Screen, a safe-area holder and a box. CloseCross and BackArrow share RoundButton
 * and differ in glyph, corner and offset.
 */
#include "game/ui/menu/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"

namespace GameScripts {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::UIFactory;
using engine::Vec2;

namespace {
constexpr Color kVeil{0.02f, 0.02f, 0.05f, 0.62f};
constexpr Vec2 kRoundButton{64, 64};

// A cross or an arrow drawn in the button's text colour.
engine::VectorSprite Glyph(bool cross) {
    // Everything scales with the rectangle's width: at 50 wide the stroke is 6 and the arms reach
    // 13 from the centre. `cross` is captured by value because the drawing happens after Glyph has
    // returned.
    return engine::VectorSprite::Icon([cross](engine::Canvas& canvas, const engine::Rect& r, Color tint) {
        const float w = r.w * 0.12f;
        const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
        const float h = r.w * 0.26f;
        if (cross) {
            canvas.DrawLine(c + Vec2{-h, -h}, c + Vec2{h, h}, w, tint);
            canvas.DrawLine(c + Vec2{-h, h}, c + Vec2{h, -h}, w, tint);
            return;
        }
        // A shaft and two head strokes that meet at the left tip. With h at 13 the tip lies at
        // -13, and the head strokes end at -1.3, 11.7 above and below the middle.
        canvas.DrawLine(c + Vec2{h, 0}, c + Vec2{-h, 0}, w, tint);
        canvas.DrawLine(c + Vec2{-h, 0}, c + Vec2{-h * 0.1f, -h * 0.9f}, w, tint);
        canvas.DrawLine(c + Vec2{-h, 0}, c + Vec2{-h * 0.1f, h * 0.9f}, w, tint);
    });
}

engine::Button* RoundButton(Transform* parent, const std::string& name, bool cross, Vec2 anchor, Vec2 pos) {
    engine::Button* b = UIFactory::CreateButton(parent, "", UIFactory::ButtonKind::Secondary, kRoundButton, name);
    b->GetComponent<engine::Image>()->sprite = engine::VectorSprite::Circle();
    b->GetComponent<engine::Image>()->sprite.border = 2;
    b->GetComponent<engine::Image>()->sprite.borderColor = engine::UIStyle::Current().panelEdge;
    MenuWidgets::Place(b, anchor, pos);
    engine::Image* glyph =
        UIFactory::CreateImage(&b->transform(), Glyph(cross), engine::UIStyle::Current().secondaryText, {0, 0}, "Glyph");
    // The glyph covers the middle of the button, so it must not take the press meant for the
    // button under it.
    glyph->raycastTarget = false;
    glyph->GetComponent<RectTransform>()->Stretch(8);
    return b;
}
}  // namespace

RectTransform* MenuWidgets::Place(engine::Component* c, Vec2 anchor, Vec2 pos, Vec2 pivot) {
    auto* rt = c->GetComponent<RectTransform>();
    // Equal anchors tie the element to a point and not to the parent's size, so it doesn't stretch
    // with the parent. The pivot is the part that lands there: {0, 0.5} hangs it by its left edge.
    rt->SetAnchors(anchor, anchor);
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    return rt;
}

engine::GameObject* MenuWidgets::Screen(Transform* parent, const std::string& name, bool dim) {
    RectTransform* rt = UIFactory::CreateElement(name, parent, {0, 0});
    rt->Stretch();
    // A dimmed screen reaches past the safe area so that its veil covers the edges too; a plain
    // one stays inside.
    rt->ignoreSafeArea = dim;
    rt->gameObject()->AddComponent<engine::CanvasGroup>();
    if (dim) {
        // Made before the caller adds any content, so the veil is the group's first child.
        engine::Image* veil = UIFactory::CreateImage(&rt->transform(), engine::VectorSprite::Rectangle(), kVeil, {0, 0}, "Veil");
        veil->GetComponent<RectTransform>()->Stretch();
    }
    return rt->gameObject();
}

MenuWidgets::PopupParts MenuWidgets::Popup(Transform* parent, const std::string& name, Vec2 boxSize) {
    engine::GameObject* root = Screen(parent, name, true);
    // The box keeps to the safe area's middle; the veil covers the whole screen.
    RectTransform* safe = UIFactory::CreateElement("Safe", &root->transform(), {0, 0});
    safe->Stretch();
    engine::Image* box = UIFactory::CreatePanel(&safe->transform(), boxSize, "Box");
    // The root carries the veil and the canvas group, so sliding the box leaves the veil in place.
    return {root, box->GetComponent<RectTransform>()};
}

engine::Text* MenuWidgets::Label(Transform* parent, const std::string& text, UIFactory::TextRole role, Vec2 size,
                                 Vec2 anchor, Vec2 pos, const std::string& name) {
    engine::Text* t = UIFactory::CreateText(parent, text, role, size, engine::TextAnchor::MiddleCenter, name);
    Place(t, anchor, pos);
    return t;
}

engine::Button* MenuWidgets::Button(Transform* parent, const std::string& name, const std::string& label, Vec2 size,
                                    Vec2 anchor, Vec2 pos, UIFactory::ButtonKind kind) {
    engine::Button* b = UIFactory::CreateButton(parent, label, kind, size, name);
    Place(b, anchor, pos);
    return b;
}

engine::Button* MenuWidgets::CloseCross(Transform* parent, const std::string& name) {
    // The offset is to the button's centre: 44 in from each edge, less half of its 64 size, leaves
    // a gap of 12.
    return RoundButton(parent, name, true, {1, 1}, {-44, -44});
}

engine::Button* MenuWidgets::BackArrow(Transform* parent, const std::string& name) {
    // Here 48 less 32 leaves a gap of 16.
    return RoundButton(parent, name, false, {0, 1}, {48, -48});
}

// Icon and number are both measured from the row's left edge. The 40-wide icon is centred at 22
// and spans 2 to 42; the number begins at 48 and takes the rest, 122 of the default 170, so
// `width` must be above 48.
engine::Text* MenuWidgets::Amount(Transform* parent, engine::VectorSprite icon, const std::string& name, Vec2 anchor,
                                  Vec2 pos, float width) {
    RectTransform* row = UIFactory::CreateElement(name, parent, {width, 48});
    Place(row, anchor, pos);
    engine::Image* i = UIFactory::CreateImage(&row->transform(), std::move(icon), Color::White(), {40, 40}, "Icon");
    i->raycastTarget = false;
    Place(i, {0, 0.5f}, {22, 0});
    engine::Text* number = UIFactory::CreateText(&row->transform(), "0", UIFactory::TextRole::Hud, {width - 48, 48},
                                                 engine::TextAnchor::MiddleLeft, "Number");
    // Hung by its left edge, so the digits start at 48 whatever the width.
    Place(number, {0, 0.5f}, {48, 0}, {0, 0.5f});
    return number;
}

}  // namespace GameScripts
