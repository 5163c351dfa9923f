#include "game/ui/ingame/PanelWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GameScripts {

using engine::Vec2;

engine::RectTransform* PanelWidgets::Place(engine::Component* c, Vec2 anchor, Vec2 pos, Vec2 pivot) {
    auto* rt = c->GetComponent<engine::RectTransform>();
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
    Place(image, {0.5f, 0.5f}, pos - Vec2{width / 2 - 22, 0});
    return Label(parent, "0", engine::UIFactory::TextRole::Hud, {width - 56, 48}, pos + Vec2{28, 0},
                 engine::TextAnchor::MiddleLeft);
}

engine::Button* PanelWidgets::Button(engine::Transform* parent, std::string label, std::string name, Vec2 pos,
                                     engine::UIFactory::ButtonKind kind, Vec2 size) {
    engine::Button* button = engine::UIFactory::CreateButton(parent, std::move(label), kind, size, std::move(name));
    Place(button, {0.5f, 0.5f}, pos);
    return button;
}

engine::Text* PanelWidgets::IconButton(engine::Transform* parent, engine::VectorSprite icon, std::string name,
                                       Vec2 pos, Vec2 size, engine::Button** button) {
    *button = Button(parent, "", std::move(name), pos, engine::UIFactory::ButtonKind::Primary, size);
    engine::Image* image =
        engine::UIFactory::CreateImage(&(*button)->transform(), std::move(icon), engine::Color::White(), {44, 44});
    image->raycastTarget = false;
    Place(image, {0, 0.5f}, {18, 0}, {0, 0.5f});
    engine::Text* label = (*button)->transform().Find("Label")->gameObject()->GetComponent<engine::Text>();
    auto* rect = label->GetComponent<engine::RectTransform>();
    rect->SetOffsets({62, 0}, {-12, 0});
    return label;
}

void PanelWidgets::Dimmer(engine::Transform* parent, float alpha) {
    engine::Image* dimmer = engine::UIFactory::CreateImage(parent, engine::VectorSprite::Rectangle(),
                                                           {0, 0, 0, alpha}, {0, 0}, "Dimmer");
    dimmer->GetComponent<engine::RectTransform>()->Stretch();
}

}  // namespace GameScripts
