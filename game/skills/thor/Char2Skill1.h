#pragma once
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/LightningBolt.h"
#include "game/audio/SoundPlay.h"
#include "game/player/DamageMessage.h"
#include "game/skills/thor/StrikeSpark.h"

namespace GameScripts {

// Thor's chain lightning: from his hand through up to three enemies in view, one link every 0.1 s, each
// link a hit of the skill's damage; the bolt lingers 0.35 s after the last link.
class Char2Skill1 : public DamageMessage {
public:
    enum class LightningState : int { None = 0, Chaining = 1, End = 2 };

    static constexpr int maxLightningChain = 3;
    static constexpr float kTimePerLightningChain = 0.1f;
    static constexpr float kTimeLightningEnd = 0.35f;

    Char2Skill1() { _wantsUpdate = true; }

    engine::Handle<engine::LightningBolt> lightninngBolt;
    engine::Handle<engine::GameObject> tfStartLightningPoint;
    engine::Vec2 detectSize{10, 10};
    engine::Vec2 detectOffet{};       // from the camera's position
    engine::Vec2 strikeOffset{0, 0.8f};  // where on an enemy a bolt lands, from its feet
    std::array<StrikeSpark, maxLightningChain> arrEfxLightingPoint;
    engine::Handle<game::SoundPlay> sound;  // the zap, as the first link lands
    int soundClip = 0;

    LightningState currentState() const { return _currentState; }
    int currentLightningChain() const { return _currentLightningChain; }
    const std::vector<engine::Handle<engine::GameObject>>& targets() const { return listTarget; }

    // Starts a chain through what is in the search box now, cutting short one still running.
    void Attack();
    void ResetValue();

    void Update() override;

private:
    void MakeLink();
    void FollowTargets();

    int _currentLightningChain = 0;
    float _currentTimePerChain = 0;
    float _currentTimeLightningEnd = 0;
    std::vector<engine::Handle<engine::GameObject>> listTarget;
    LightningState _currentState = LightningState::None;
};

}  // namespace GameScripts
