/*
 * Passes a component's enabling, disabling and coroutines on to the World singleton, after checks
 * on the component's own flags.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Before Awake, or under an inactive object, only the flag changes. Below, `_live` keeps
    // OnEnable or OnDisable from being asked for twice running.
    if (!_awoken || !_gameObject->activeInHierarchy()) return;
    if (enabled && !_live) World::Get().EnableComponent(this);
    else if (!enabled && _live) World::Get().DisableComponent(this);
}

RoutineId Component::StartCoroutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineId id) { World::Get().StopRoutine(id); }
void Component::StopAllCoroutines() { World::Get().StopRoutines(this); }

}  // namespace engine
