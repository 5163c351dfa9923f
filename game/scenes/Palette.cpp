/*
 * Serves colours by name from a content table that ReadColours fills, and remembers which missing
 * names it has already reported.
 */
#include "game/scenes/Palette.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/ContentTable.h"
#include "engine/core/Log.h"

namespace game {

namespace {
using Colours = std::unordered_map<std::string, engine::Color>;

// A root that is not an object leaves the table empty, so every lookup then falls through to
// magenta.
void ReadColours(engine::ContentFile& file, Colours& byName) {
    auto root = file.Root();
    if (!root.raw() || !root.raw()->is_object()) return;
    for (auto& [key, value] : root.raw()->items()) byName[key] = root[key].Colour({1, 0, 1, 1});
}

engine::ContentTable<Colours> paletteColours{"palette.json", &ReadColours};

std::unordered_set<std::string>& Reported() {
    static std::unordered_set<std::string> names;
    return names;
}
}  // namespace

engine::Color Palette::Get(const std::string& name) {
    const Colours& byName = paletteColours.Get();
    auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    if (Reported().insert(name).second) engine::Log::Error("palette.json: no colour named {}", name);
    return {1, 0, 1, 1};
}

void Palette::Reload() {
    paletteColours.Clear();
    // Forgetting the reported names lets one that is still missing be logged again after a reload.
    Reported().clear();
    paletteColours.Get();
}

}  // namespace game
