#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named draw layers, back to front, in the art's order from the sky to the camera's overlay; the
// interface draws after all of them. "Default", for renderers that name no layer, sits above the
// backdrop layers and below the ground and everything played on it.
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    static int IndexOf(std::string_view name);  // -1 when unknown
    static const std::string& NameOf(int index);
    static int DefaultIndex();
};

}  // namespace engine
