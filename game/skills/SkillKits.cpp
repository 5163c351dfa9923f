#include "game/skills/SkillKits.h"

#include "game/skills/SkillEffects.h"
#include "game/skills/edger/EdgerKit.h"
#include "game/skills/kenshin/KenshinKit.h"

namespace GameScripts {

SkillSystem* SkillKits::Build(engine::GameObject* hero, PlayerName name) {
    SkillSystem* skills = nullptr;
    switch (name) {
        case PlayerName::Kenshin: skills = KenshinKit::Build(hero); break;
        case PlayerName::Edger: skills = EdgerKit::Build(hero); break;
        default: skills = hero->AddComponent<SkillSystem>(); break;
    }
    skills->endSkillEfx = SkillEffects::EndSkillEfx(name);
    return skills;
}

}  // namespace GameScripts
