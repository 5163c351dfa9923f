/*
 * Walks from an object up to its root and folds each enabled group into one effect; null gives the
 * defaults.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* go) {
    Effect e;
    for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled()) e.Apply(*g);
    return e;
}

}  // namespace engine
