#pragma once
#include <iterator>
#include <string_view>

namespace GameScripts {

// Each hero's three actions: base attack, skill 1, skill 2. The names of skills 1 and 2 are also
// their display names, and every name is part of the stored upgrade keys.
enum class SkillName : int {
    RavenBaseAttack = 0,
    TIDE = 1,
    GHOSTSHIP = 2,
    Char4BaseAttack = 3,
    RAGE = 4,
    FEAST = 5,
    Char1BaseAttack = 6,
    FURY = 7,
    FLASH = 8,
    Char3BaseAttack = 9,
    NINJUTSU = 10,
    SHURIKEN = 11,
    Char2BaseAttack = 12,
    CHAIN = 13,
    WRATH = 14,
};

inline constexpr int kSkillNameCount = 15;

// The declared name; empty for a value outside the enumeration.
constexpr std::string_view EnumName(SkillName v) {
    constexpr std::string_view names[] = {
        "RavenBaseAttack", "TIDE",     "GHOSTSHIP",  //
        "Char4BaseAttack", "RAGE",     "FEAST",      //
        "Char1BaseAttack", "FURY",     "FLASH",      //
        "Char3BaseAttack", "NINJUTSU", "SHURIKEN",   //
        "Char2BaseAttack", "CHAIN",    "WRATH",
    };
    auto i = static_cast<size_t>(v);
    return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace GameScripts
