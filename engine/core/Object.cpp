/*
 * Numbers objects from 1 as they are constructed and gives each a shared token, whose pointer the
 * destructor nulls so that token holders can tell it is gone.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object(std::string name)
    : _name(std::move(name)), _instanceId(g_nextInstanceId++), _token(std::make_shared<ObjectToken>()) {
    _token->object = this;
}

Object::~Object() { _token->object = nullptr; }

void Object::Destroy(Object* object, float delay) {
    if (object) World::Get().RequestDestroy(object, delay);
}

}  // namespace engine
