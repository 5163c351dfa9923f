/*
 * Lists the children once in Awake and switches those on at each enable; children added later are
 * not covered.
 */
#include "game/visual/EnableAllChildObject.h"

#include "engine/core/GameObject.h"

namespace game {

void EnableAllChildObject::Awake() {
    for (engine::Transform* c : transform().children()) listChild.emplace_back(c->gameObject());
}

void EnableAllChildObject::OnEnable() {
    for (auto& c : listChild)
        if (c) c->SetActive(true);
}

}  // namespace game
