#pragma once

namespace engine {

// Wires the interface into the engine once: the event system answers the input layer, and every
// canvas is laid out and drawn as a render overlay after the world (and after the camera's own
// overlays, which use lower depths), with the keyboard's focus frame above it. Enabling a UICanvas installs it.
class UISystem {
public:
    static constexpr int kOverlayDepth = 1000;
    static void Install();
};

}  // namespace engine
