/*
 * Keeps one builder per hero and turns it into a skill system, falling back to the shared class
 * when there is no builder or it returns null.
 */
#include "game/skills/SkillKits.h"

#include <map>

#include "game/skills/SkillEffects.h"

namespace GameScripts {

namespace {
// Created on the first call, so a registration run during static initialisation finds it ready.
std::map<PlayerName, SkillKits::Builder>& Kits() {
    static std::map<PlayerName, SkillKits::Builder> kits;
    return kits;
}
}  // namespace

void SkillKits::Register(PlayerName name, Builder builder) {
    Kits()[name] = std::move(builder);
}

bool SkillKits::IsRegistered(PlayerName name) {
    auto kit = Kits().find(name);
    return kit != Kits().end() && kit->second;
}

SkillSystem* SkillKits::Build(engine::GameObject* hero, PlayerName name) {
    SkillSystem* skills = IsRegistered(name) ? Kits()[name](hero) : nullptr;
    if (!skills) skills = hero->AddComponent<SkillSystem>();
    skills->endSkillEfx = SkillEffects::EndSkillEfx(name);
    return skills;
}

}  // namespace GameScripts
