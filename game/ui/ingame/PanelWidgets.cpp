/*
 * Builds labels, icon numbers and buttons with the UI factory and positions them through Place.
 * Label, IconNumber and Button measure their position from the parent's centre.
 */
#include "game/ui/ingame/PanelWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GameScripts {

using engine::Vec2;

engine::RectTransform* PanelWidgets::Place(engine::Component* c, Vec2 anchor, Vec2 pos, Vec2 pivot) {
    // The object must carry a RectTransform, as the result is used unchecked.
    auto* rt = c->GetComponent<engine::RectTransform>();
    // Equal anchors pin the element to one point, so it keeps its own size when the parent's
    // changes.
    rt->SetAnchors(anchor, anchor);
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    return rt;
}

engine::Text* PanelWidgets::Label(engine::Transform* parent, std::string text, engine::UIFactory::TextRole role,
                                  Vec2 size, Vec2 pos, engine::TextAnchor align) {
    engine::Text* label = engine::UIFactory::CreateText(parent, std::move(text), role, size, align);
    label->wrap = false;
    Place(label, {0.5f, 0.5f}, pos);
    return label;
}

engine::Text* PanelWidgets::IconNumber(engine::Transform* parent, engine::VectorSprite icon, Vec2 pos, float width) {
    engine::Image* image = engine::UIFactory::CreateImage(parent, std::move(icon), engine::Color::White(), {44, 44});
    image->raycastTarget = false;
    // Icon and number together fill `width`, centred on `pos`. At 200 the icon's centre is at -78,
    // so it covers -100 to -56; the number is 144 wide around 28, from -44 to 100, which leaves a
    // gap of 12.
    Place(image, {0.5f, 0.5f}, pos - Vec2{width / 2 - 22, 0});
    return Label(parent, "0", engine::UIFactory::TextRole::Hud, {width - 56, 48}, pos + Vec2{28, 0},
                 engine::TextAnchor::MiddleLeft);
}

engine::Button* PanelWidgets::Button(engine::Transform* parent, std::string label, Vec2 pos,
                                     engine::UIFactory::ButtonKind kind, Vec2 size) {
    engine::Button* button = engine::UIFactory::CreateButton(parent, std::move(label), kind, size, "Button");
    Place(button, {0.5f, 0.5f}, pos);
    return button;
}

}  // namespace GameScripts
