/*
 * Keeps one shared table from resource name to icon set, filled with a set for each hero on first
 * use. Load, Register and Reset all work on that table through All.
 */
#include "game/ui/ingame/SkillIconLibrary.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Log.h"
#include "game/ui/ingame/HeroSkillPictures.h"

namespace GameScripts {

namespace {

using Sets = std::map<std::string, std::shared_ptr<const SkillIcon>, std::less<>>;

Sets BuiltIn() {
    Sets sets;
    for (int i = 0; i < kPlayerNameCount; ++i) {
        auto hero = static_cast<PlayerName>(i);
        sets[SkillIconLibrary::NameOf(hero)] =
            std::make_shared<const SkillIcon>(HeroSkillPictures::For(hero));
    }
    return sets;
}

// Built at the first call, so the table is ready whenever it is first asked for.
Sets& All() {
    static Sets sets = BuiltIn();
    return sets;
}

}  // namespace

std::string SkillIconLibrary::NameOf(PlayerName hero) {
    return fmt::format("SkillIcon/SkillIcon_{}", static_cast<int>(hero));
}

std::shared_ptr<const SkillIcon> SkillIconLibrary::Load(const std::string& name) {
    auto it = All().find(name);
    if (it != All().end()) return it->second;
    engine::Log::Error("No icon set named {}", name);
    return nullptr;
}

// Replacing an entry affects later loads only; whoever already holds the old set keeps it alive
// through its shared pointer.
void SkillIconLibrary::Register(const std::string& name, std::shared_ptr<const SkillIcon> icon) {
    All()[name] = std::move(icon);
}

void SkillIconLibrary::Reset() {
    All() = BuiltIn();
}

}  // namespace GameScripts
