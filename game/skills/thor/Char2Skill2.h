#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/LightningBolt.h"
#include "game/audio/SoundPlay.h"
#include "game/player/DamageMessage.h"
#include "game/skills/thor/StrikeSpark.h"

namespace GameScripts {

// Thor's storm cloud: rides with the view near its top, flies in from the left, strikes the enemies below
// it one after another with single bolts (never the same one twice in a row) and flies off to the right.
// It only looks for enemies: it has no body, so nothing touches it.
class Char2Skill2 : public DamageMessage {
public:
    static constexpr float delayAttack = 1;       // least time between two strikes
    static constexpr float delayFindEnemy = 0.2f;  // between two searches
    static constexpr float delayDmg = 0.1f;        // from the bolt to the hit
    static constexpr float spawnTime = 0.5f;       // fly-in
    static constexpr float despawnTime = 0.5f;     // fly-out
    static constexpr float kOutLeftX = -17;        // the cloud picture's place before it flies in
    static constexpr float kOutRightX = 17;        // and after it has flown off
    static constexpr float kLoseBoltBehind = 5;    // an enemy this far behind the cloud loses its bolt
    static constexpr engine::Vec2 kRideAt{0.5f, 2.5f};  // on the camera rig

    Char2Skill2() { _wantsUpdate = true; }

    float durationTime = 0;  // the skill's level duration
    engine::Handle<engine::LightningBolt> lightingBolt;
    engine::Handle<engine::GameObject> tfStartLightningPoint;  // where bolts leave the cloud
    engine::Handle<engine::GameObject> tfCloud1;               // the cloud picture
    StrikeSpark spark;
    engine::Vec2 detectSize{6, 6};
    engine::Vec2 detectOffset{0, -5};  // from the cloud object's position
    engine::Vec2 strikeOffset{0, 0.8f};
    engine::Handle<game::SoundPlay> sound;  // the thunder of each strike
    int soundClip = 1;

    bool isCanAttack() const { return _isCanAttack; }
    engine::GameObject* currentEnemy() const { return tfCurrentEnemy.get(); }
    float remainingTime() const { return _currentDuration; }

    // Flies in and strikes for the skill's duration less the flights.
    void Spawn();
    // Stops striking, lands a hit still pending, and flies off.
    void Despawn();
    // Out of sight at once, not striking.
    void ResetValue();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RideWithView();
    void Attack();
    void Damage();
    void ClearBolt();
    void SlideCloud(float toX, float time, bool thenAttack);

    float _currentDuration = 0;
    float _currentDelayAttack = 0;
    float _currentDelayFindEnemy = 0;
    float _currentDelayDmg = 0;
    bool _isCanAttack = false;
    engine::Handle<engine::GameObject> tfCurrentEnemy;
};

}  // namespace GameScripts
