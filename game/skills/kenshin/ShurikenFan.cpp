/*
 * Makes, throws and hides a fan of shurikens as one group. MakeShurikenFan creates the stars once
 * and sets their direction, lifetime and damage; throwing and hiding then reuse them. A star that
 * could not be made leaves an empty handle in its place, which the other two functions skip.
 */
#include "game/skills/kenshin/ShurikenFan.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace GameScripts {

std::array<engine::Vec2, kShurikenCount> FanDirections(float spreadDegrees) {
    // With a spread of 60 the step is 20 and the start 70, so the stars take 70, 50 and 90
    // degrees. The highest angle is start plus one step, which comes to 90 for any spread, so the
    // last star flies level.
    const float step = spreadDegrees / kShurikenCount;
    const float start = 90.f - spreadDegrees / 3.f;
    std::array<engine::Vec2, kShurikenCount> out{};
    for (int i = 0; i < kShurikenCount; ++i) {
        const float degrees = i % 2 == 0 ? start + step * static_cast<float>(i / 2)
                                         : start - step * static_cast<float>((i + 1) / 2);
        const float radians = degrees * engine::Mathf::Deg2Rad;
        // Sine gives x and cosine y because the angle is measured from straight up: 90 degrees is
        // (1, 0).
        out[static_cast<size_t>(i)] = {std::sin(radians), std::cos(radians)};
    }
    return out;
}

ShurikenFan MakeShurikenFan(const engine::Template& shuriken, engine::Transform* parent, SkillInfo& skill,
                            float spreadDegrees) {
    ShurikenFan fan;
    const auto directions = FanDirections(spreadDegrees);
    for (size_t i = 0; i < fan.size(); ++i) {
        engine::GameObject* copy = shuriken.Instantiate(parent);
        auto* star = copy ? copy->GetComponent<DominoSkill2>() : nullptr;
        if (!star) {
            engine::Log::Error("Shuriken template \"{}\" has no DominoSkill2", shuriken.path());
            if (copy) engine::Object::Destroy(copy);
            continue;
        }
        star->originAttackDirection = directions[i];
        star->durationTime = skill.duration();
        if (star->damageMessage) star->damageMessage->damage = skill.damage();
        // Comes after the direction is set, because it copies originAttackDirection into the
        // current one.
        star->ResetValue();
        copy->SetActive(false);
        fan[i] = star;
    }
    return fan;
}

void ThrowShurikenFan(const ShurikenFan& fan, engine::Vec2 position) {
    for (const auto& star : fan)
        if (star) star->Spawn(position);
}

void HideShurikenFan(const ShurikenFan& fan) {
    for (const auto& star : fan)
        if (star) star->Despawn();
}

}  // namespace GameScripts
