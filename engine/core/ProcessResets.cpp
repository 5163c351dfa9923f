#include "engine/core/ProcessResets.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace engine {

namespace {
std::vector<ProcessResets::Reset>& List() {
    static std::vector<ProcessResets::Reset> list;
    return list;
}
}  // namespace

void ProcessResets::Add(Reset reset) {
    auto& list = List();
    if (reset && std::find(list.begin(), list.end(), reset) == list.end()) list.push_back(reset);
}

void ProcessResets::RunAll() {
    World::Get().Reset();
    // A reset that adds another (a fresh state registering itself) must not disturb the walk.
    const std::vector<Reset> resets = List();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

size_t ProcessResets::count() { return List().size(); }

}  // namespace engine
