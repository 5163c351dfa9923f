#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "game/skills/SkillInfo.h"
#include "game/skills/kenshin/DominoSkill2.h"

namespace GameScripts {

inline constexpr int kShurikenCount = 3;
using ShurikenFan = std::array<engine::Handle<DominoSkill2>, kShurikenCount>;

// The flight directions of a fan of three shurikens spread over `spreadDegrees`. Angles run from straight
// up towards the running direction; shuriken 0 takes the start angle, the odd ones step below it and the
// even ones above. With a spread of 90: 60, 30 and 90 degrees from up.
std::array<engine::Vec2, kShurikenCount> FanDirections(float spreadDegrees);

// Three hidden shurikens under `parent`, aimed along the fan, with the skill's damage and its level's
// duration as their lifetime.
ShurikenFan MakeShurikenFan(const engine::Template& shuriken, engine::Transform* parent, SkillInfo& skill,
                            float spreadDegrees);
void ThrowShurikenFan(const ShurikenFan& fan, engine::Vec2 position);
void HideShurikenFan(const ShurikenFan& fan);

}  // namespace GameScripts
