#pragma once
#include <string>

namespace game {

// Which physics layers touch, from content/physics/layers.json: the listed pairs touch, the others don't,
// and the default layer touches everything. A file that cannot be read leaves every pair touching.
struct PhysicsLayerSetup {
    static constexpr const char* kPath = "physics/layers.json";
    static bool Apply(const std::string& path = kPath);
};

}  // namespace game
