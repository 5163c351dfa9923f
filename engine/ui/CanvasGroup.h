#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and switches off a whole branch of the interface. Every group on the way up multiplies:
// alphas multiply, and one group that is not interactable or does not block raycasts is enough.
class CanvasGroup : public Component {
public:
    CanvasGroup() { _wantsUpdate = false; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The combined settings of every enabled group on `go` and above it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        void Apply(const CanvasGroup& g) {
            alpha *= g.alpha;
            interactable = interactable && g.interactable;
            blocksRaycasts = blocksRaycasts && g.blocksRaycasts;
        }
    };
    static Effect EffectOn(const GameObject* go);
};

}  // namespace engine
