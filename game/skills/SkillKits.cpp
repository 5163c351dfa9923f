#include "game/skills/SkillKits.h"

#include "game/skills/SkillEffects.h"
#include "game/skills/kenshin/KenshinKit.h"
#include "game/skills/raven/RavenKit.h"
#include "game/skills/thor/ThorKit.h"

namespace GameScripts {

namespace {

SkillSystem* BuildKit(engine::GameObject* hero, PlayerName name) {
    switch (name) {
        case PlayerName::Raven: return RavenKit::Build(hero);
        case PlayerName::Thor: return ThorKit::Build(hero);
        case PlayerName::Kenshin: return KenshinKit::Build(hero);
        default: return hero->AddComponent<SkillSystem>();
    }
}

}  // namespace

SkillSystem* SkillKits::Build(engine::GameObject* hero, PlayerName name) {
    SkillSystem* skills = BuildKit(hero, name);
    skills->endSkillEfx = SkillEffects::EndSkillEfx(name);
    return skills;
}

}  // namespace GameScripts
