#pragma once
#include <memory>
#include <string>

#include "game/skills/PlayerUpgradeInfo.h"

namespace GameScripts {

// Every hero's authored actions, pictures and unlock terms, read once from the content folder and shared:
// the skill system and the upgrade page of a hero see the same SkillData (and so the same cached levels).
class HeroSkillLibrary {
public:
    static constexpr const char* kPath = "heroes/skills.json";

    // The hero's entry, loading the table on first use. A hero missing from the table (or a value outside
    // the enumeration) gets a default entry that is still being developed.
    static std::shared_ptr<PlayerUpgradeInfo> Get(PlayerName hero);
    static std::shared_ptr<SkillData> Data(PlayerName hero) { return Get(hero)->skillData; }
    static std::shared_ptr<SkillIcon> Icon(PlayerName hero) { return Get(hero)->skillIcon; }
    // Reads `path` (relative to the content folder) in place of what was loaded; false when the file had
    // any problem (each is logged, and defaults fill in).
    static bool Load(const std::string& path = kPath);
    static bool LoadText(const std::string& name, const std::string& text);
    // Forgets the table (and the cached levels); the next Get loads it again.
    static void Clear();
};

}  // namespace GameScripts
