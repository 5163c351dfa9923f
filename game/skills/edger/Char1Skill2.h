#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/SendTriggerDamageMessage.h"

namespace game {
class SoundPlay;
}

namespace GameScripts {

class Char1SkillSystem;

// One of Edger's falling blades: drops point-first from above the view, cutting what it meets, lands with a
// blast at its landing height and stays there until it scrolls out of the view.
class Char1Skill2 : public engine::Component {
public:
    static constexpr float kSpawnOffsetX = 3;     // right of the view's centre
    static constexpr float kSpawnOffsetY = 2;     // above the view's top edge
    static constexpr float kDespawnOffsetX = 2;   // beyond the left or right edge
    static constexpr int kLandSound = 2;          // in the kit's skill sounds

    engine::Handle<Char1SkillSystem> skillSystem;
    engine::Handle<engine::TrailRenderer> trail;
    engine::Handle<engine::ParticleSystem> ptcsExplosion;
    engine::Handle<engine::GameObject> colDmg, colExplosion;
    engine::Handle<SendTriggerDamageMessage> damageMessage;
    engine::Handle<engine::Rigidbody2D> m_Body;
    engine::Handle<game::SoundPlay> sound;
    float moveSpeed = 18;
    float localPosXStopMove = 0;  // the local height it lands at

    bool isMoving() const { return _isMoving; }
    bool isDisableDmg() const { return _isDisableDmg; }

    void Spawn();
    void Update() override;

private:
    void Land();
    void DisableDamage();
    bool OutOfView() const;

    bool _isMoving = false;
    bool _isDisableDmg = true;
};

}  // namespace GameScripts
