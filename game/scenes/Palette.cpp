#include "game/scenes/Palette.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"

namespace game {

namespace {
struct Colours {
    bool loaded = false;
    std::unordered_map<std::string, engine::Color> byName;
    std::unordered_set<std::string> reported;
};
Colours& State() {
    static Colours c;
    return c;
}
void LoadIfNeeded() {
    auto& s = State();
    if (s.loaded) return;
    s.loaded = true;
    auto file = engine::ContentFile::Load("palette.json");
    auto root = file.Root();
    if (!root.raw() || !root.raw()->is_object()) return;
    for (auto& [key, value] : root.raw()->items()) s.byName[key] = root[key].Colour({1, 0, 1, 1});
}
}  // namespace

engine::Color Palette::Get(const std::string& name) {
    LoadIfNeeded();
    auto& s = State();
    auto it = s.byName.find(name);
    if (it != s.byName.end()) return it->second;
    if (s.reported.insert(name).second) engine::Log::Error("palette.json: no colour named {}", name);
    return {1, 0, 1, 1};
}

void Palette::Reload() {
    State() = {};
    LoadIfNeeded();
}

}  // namespace game
