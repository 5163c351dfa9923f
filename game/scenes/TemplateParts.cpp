#include "game/scenes/TemplateParts.h"

namespace game {

engine::GameObject* TemplateParts::Child(engine::GameObject* parent, const char* name, engine::Vec2 at,
                                         int layer) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(at);
    go->layer = layer;
    return go;
}

}  // namespace game
