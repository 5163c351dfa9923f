#pragma once
#include <memory>
#include <string>

#include "game/core/PlayerName.h"
#include "game/skills/SkillIcon.h"

namespace GameScripts {

// The heroes' icon sets by resource name ("SkillIcon/SkillIcon_3"). The five built-in sets are there
// from the start; Register replaces or adds one.
class SkillIconLibrary {
public:
    static std::string NameOf(PlayerName hero);
    // The set under `name`, or null with a log line (an authoring error).
    static std::shared_ptr<const SkillIcon> Load(const std::string& name);
    static void Register(const std::string& name, std::shared_ptr<const SkillIcon> icon);
    // Back to the built-in sets only.
    static void Reset();
};

}  // namespace GameScripts
