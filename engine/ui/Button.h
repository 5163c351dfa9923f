#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Fires onClick when a pointer that went down on it comes up on it, while it is interactable.
class Button : public Selectable {
public:
    UIEvent<> onClick;
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace engine
