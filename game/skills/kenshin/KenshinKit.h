#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/skills/kenshin/DominoSkillSystem.h"

namespace GameScripts {

class PlayerController;

// Puts Kenshin's kit on his hero object, with the looks of content/heroes/skills_kenshin.json: the skill
// system, the shadow twin (his own rig tinted violet-black, running and jumping like him) and the spinning
// four-point shurikens with their short trails.
class KenshinKit {
public:
    static constexpr const char* kPath = "heroes/skills_kenshin.json";

    // `hero` already carries his PlayerController (with its rig) and PlayerItemCollect.
    static DominoSkillSystem* Build(engine::GameObject* hero);
    // Templates of the clone (copying `hero`'s rig, body and motion when built) and of one shuriken.
    static engine::Template CloneTemplate(engine::Handle<PlayerController> hero);
    static engine::Template ShurikenTemplate();
    // Forgets what was read; the next use reads the file again.
    static void Clear();
};

}  // namespace GameScripts
