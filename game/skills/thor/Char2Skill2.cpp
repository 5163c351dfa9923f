/*
 * Runs the storm cloud from its flight in to its flight off. Spawn slides the picture into place,
 * and the end of that slide sets _isCanAttack, which opens Update to searching, striking and
 * counting down. Attack picks an enemy and draws the bolt, Damage lands the hit after a short
 * delay, and Despawn closes the gate and slides the picture away. Only tfCloud1 slides; the object
 * itself stays at its place on the camera rig, and searches are measured from there.
 */
#include "game/skills/thor/Char2Skill2.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/run/CameraController.h"
#include "game/skills/thor/StrikeTargets.h"

namespace GameScripts {

void Char2Skill2::Awake() {
    if (tfCloud1) tfCloud1->transform().SetLocalPosition({kOutLeftX, tfCloud1->transform().localPosition().y});
    spark.Hide();
}

void Char2Skill2::Start() { RideWithView(); }

void Char2Skill2::RideWithView() {
    CameraController* rig = CameraController::instance.get();
    // Already riding on this rig, or having none yet, makes the call do nothing, so it can be
    // repeated at each Spawn.
    if (!rig || transform().parent() == &rig->transform()) return;
    transform().SetParent(&rig->transform(), false);
    transform().SetLocalPosition(kRideAt);
}

void Char2Skill2::ResetValue() {
    _isCanAttack = false;
    _currentDelayDmg = _currentDelayAttack = _currentDelayFindEnemy = 0;
    _currentDuration = 0;
    tfCurrentEnemy = nullptr;
    ClearBolt();
    if (engine::GameObject* cloud = tfCloud1.get()) {
        // A slide still running would go on moving the picture after it was put back.
        engine::Tween::KillTweensOf(cloud);
        cloud->transform().SetLocalPosition({kOutLeftX, cloud->transform().localPosition().y});
        cloud->SetActive(false);
    }
}

void Char2Skill2::Spawn() {
    RideWithView();  // the view's rig may have come after the cloud was made
    ResetValue();
    // A duration of 5 s leaves 5 - 0.5 - 0.5 = 4 s for striking. The count starts only when the
    // cloud has flown in, as Update returns before that.
    _currentDuration = durationTime - spawnTime - despawnTime;
    if (tfCloud1) tfCloud1->SetActive(true);
    SlideCloud(0, spawnTime, true);
}

void Char2Skill2::Despawn() {
    _isCanAttack = false;
    // With _isCanAttack off, Update no longer counts this delay down, so a hit whose bolt was
    // already drawn is landed now.
    if (_currentDelayDmg > 0) {
        _currentDelayDmg = 0;
        Damage();
    }
    ClearBolt();
    SlideCloud(kOutRightX, despawnTime, false);
}

void Char2Skill2::SlideCloud(float toX, float time, bool thenAttack) {
    engine::GameObject* cloud = tfCloud1.get();
    // Without a picture there is no flight to wait for, so striking starts or stops at once.
    if (!cloud) {
        _isCanAttack = thenAttack;
        return;
    }
    engine::Tween::KillTweensOf(cloud);
    // The slide may outlast the cloud, so the callback holds handles and tests them before use.
    engine::Handle<Char2Skill2> self = this;
    engine::Handle<engine::GameObject> shown = cloud;
    engine::Tween::LocalMoveX(cloud->transform(), toX, time).OnComplete([self, shown, thenAttack] {
        if (!self) return;
        if (thenAttack) self->_isCanAttack = true;
        else if (shown) shown->SetActive(false);  // flown off: nothing left to draw
    });
}

void Char2Skill2::Update() {
    if (!_isCanAttack) return;
    const float dt = engine::Time::deltaTime;
    if (const engine::GameObject* enemy = tfCurrentEnemy.get()) spark.MoveTo(enemy->transform().position() + strikeOffset);
    if (_currentDelayAttack > 0) {
        _currentDelayAttack -= dt;
        // The search timer has stood still at the 0.2 s set just before the strike. Zeroing it
        // makes the next update search at once instead of waiting that out too.
        if (_currentDelayAttack <= 0) _currentDelayFindEnemy = 0;
    } else {
        _currentDelayFindEnemy -= dt;
        if (_currentDelayFindEnemy <= 0) {
            _currentDelayFindEnemy = delayFindEnemy;
            Attack();
        }
    }
    if (_currentDelayDmg > 0) {
        _currentDelayDmg -= dt;
        if (_currentDelayDmg <= 0) Damage();
    } else if (const engine::GameObject* enemy = tfCurrentEnemy.get();
               enemy && enemy->transform().position().x < transform().position().x - kLoseBoltBehind) {
        // With the cloud at x 10, an enemy left of x 5 loses the bolt, but only once its hit has
        // landed. It stays in tfCurrentEnemy, so the next search still passes it over.
        ClearBolt();
    }
    _currentDuration -= dt;
    if (_currentDuration <= 0) Despawn();
}

void Char2Skill2::Attack() {
    std::array<engine::GameObject*, 1> found{};
    // The first one found that is not the enemy struck last: a lone enemy is struck once.
    if (StrikeTargets::Find(transform().position() + detectOffset, detectSize, found, tfCurrentEnemy.get()) == 0) return;
    // Both waits start together: the hit lands after 0.1 s, and searching resumes after 1 s.
    _currentDelayAttack = delayAttack;
    _currentDelayDmg = delayDmg;
    tfCurrentEnemy = found[0];
    if (auto* bolt = lightingBolt.get()) {
        // Dropping the old points first keeps the bolt from running on through the enemy struck
        // before.
        bolt->Clear();
        if (tfStartLightningPoint) bolt->AddTarget(tfStartLightningPoint);
        bolt->AddTarget(tfCurrentEnemy, strikeOffset);
        bolt->autoGen = true;
    }
    spark.Show(found[0]->transform().position() + strikeOffset);
    if (sound) sound->PlayOneShot(soundClip);
}

void Char2Skill2::Damage() {
    // Passed over when it went back to its pool or died in the meantime.
    if (engine::GameObject* enemy = tfCurrentEnemy.get(); StrikeTargets::IsStrikeable(enemy))
        Deliver(DamageMessageType::EnemyTakenDamage, *enemy);
}

void Char2Skill2::ClearBolt() {
    spark.Hide();
    if (auto* bolt = lightingBolt.get()) {
        bolt->autoGen = false;
        bolt->Clear();
    }
}

}  // namespace GameScripts
