#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Selectable;
}

namespace game {

// Finds the interface's controls by name, as a script or the bot names them: "btFight", or with the names of
// objects above it, "PanelShop/btBack" (a btBack somewhere under PanelShop). Only controls that take a press now count
// (active, interactable), topmost canvas first, and within a canvas the ones drawn last first.
class InterfaceControls {
public:
    static engine::Selectable* Find(const std::string& name);
    // Where a finger lands to press it: the middle of its rectangle, laid out as a touch would lay it out.
    static std::optional<engine::Vec2> PressPoint(const std::string& name);
    // The middle of any active interface element of that name, a control or not (a list to drag).
    static std::optional<engine::Vec2> ElementPoint(const std::string& name);
};

}  // namespace game
