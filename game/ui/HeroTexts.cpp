/*
 * Builds text table keys from a fixed prefix and the enum's name in lower case, and returns the
 * table's entry by reference.
 */
#include "game/ui/HeroTexts.h"

#include <cctype>

#include "game/core/Texts.h"

namespace GameScripts {

namespace {
std::string LowerCase(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
}  // namespace

const std::string& HeroTexts::Name(PlayerName hero) {
    return Texts::Get("hero.name." + LowerCase(EnumName(hero)));
}

const std::string& HeroTexts::SkillName(GameScripts::SkillName skill) {
    return Texts::Get("skill.name." + LowerCase(EnumName(skill)));
}

}  // namespace GameScripts
