#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VectorSprite.h"

namespace engine {
class Button;
class Component;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace GameScripts {

// Small pieces the in-run panels are built from.
class PanelWidgets {
public:
    // Hangs `c` at `pos` from `anchor` of its parent, turning about `pivot`.
    static engine::RectTransform* Place(engine::Component* c, engine::Vec2 anchor, engine::Vec2 pos,
                                        engine::Vec2 pivot = {0.5f, 0.5f});
    static engine::Text* Label(engine::Transform* parent, std::string text, engine::UIFactory::TextRole role,
                               engine::Vec2 size, engine::Vec2 pos,
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // An icon with a number beside it (a balance, a count); returns the number.
    static engine::Text* IconNumber(engine::Transform* parent, engine::VectorSprite icon, engine::Vec2 pos,
                                    float width = 200);
    // A button named `name`, so that scripts and the bot can press it by name.
    static engine::Button* Button(engine::Transform* parent, std::string label, std::string name, engine::Vec2 pos,
                                  engine::UIFactory::ButtonKind kind = engine::UIFactory::ButtonKind::Primary,
                                  engine::Vec2 size = {240, 72});
    // A button with an icon on its left and a text (a price) beside it; returns the text.
    static engine::Text* IconButton(engine::Transform* parent, engine::VectorSprite icon, std::string name,
                                    engine::Vec2 pos, engine::Vec2 size, engine::Button** button);
    // A full-screen dark layer under a panel, catching the presses that miss it.
    static void Dimmer(engine::Transform* parent, float alpha);
};

}  // namespace GameScripts
