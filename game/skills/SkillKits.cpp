#include "game/skills/SkillKits.h"

#include "game/skills/SkillEffects.h"
#include "game/skills/kenshin/KenshinKit.h"

namespace GameScripts {

SkillSystem* SkillKits::Build(engine::GameObject* hero, PlayerName name) {
    SkillSystem* skills = name == PlayerName::Kenshin ? KenshinKit::Build(hero) : hero->AddComponent<SkillSystem>();
    skills->endSkillEfx = SkillEffects::EndSkillEfx(name);
    return skills;
}

}  // namespace GameScripts
