#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Renderer;
}

namespace game {

// The game's draw layers, back to front, in the art's order from the sky to the camera's overlay; the
// interface draws after all of them. "Default" is the engine's layer 0, where a renderer that names no layer
// sits: above the backdrop layers and below the ground and everything played on it.
class SortingLayers {
public:
    static const std::vector<std::string>& Names();  // back to front
    static bool Has(std::string_view name);
    // The engine's layer number of a name; 0 ("Default") for an unknown one.
    static int ValueOf(std::string_view name);
    // The name of a layer number; "Default" for a number no name has.
    static const std::string& NameOf(int value);
    // Puts `renderer` on the named layer; false (with a log line, keeping its layer) for an unknown name.
    static bool Set(engine::Renderer& renderer, std::string_view name);
};

}  // namespace game
