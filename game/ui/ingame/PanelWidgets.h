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
    static engine::Button* Button(engine::Transform* parent, std::string label, engine::Vec2 pos,
                                  engine::UIFactory::ButtonKind kind = engine::UIFactory::ButtonKind::Primary,
                                  engine::Vec2 size = {240, 72});
};

}  // namespace GameScripts
