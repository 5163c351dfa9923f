/*
 * Drives a clone through four states: it waits unseen on the hero, dashes until it leads by
 * offsetX, keeps pace, and vanishes when its lifetime is over. Spawn starts the cycle, StateStep
 * decides each change, and the currentNinjutsuState setter does the work of leaving or entering a
 * state. Attacks run alongside: UseBaseAttack and UseSkill2 start animations, whose events reach
 * HandleEvent and switch the hit box on or throw the shurikens. Setup has to come first, as it
 * supplies the damage and the shurikens.
 */
#include "game/skills/kenshin/DominoSkill1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/player/InputController.h"
#include "game/player/PlayerController.h"
#include "game/player/RunSpeed.h"
#include "game/skills/SkillSystem.h"

namespace GameScripts {

float DominoSkill1::fastRunSpeed() const { return CurrentGameSpeed() * 2; }

engine::anim::AnimationState* DominoSkill1::Animation() const {
    return skeletonAnimation ? skeletonAnimation->AnimationState() : nullptr;
}

void DominoSkill1::Awake() {
    CharacterController::Awake();
    if (auto* state = Animation())
        _eventListener = state->AddEventListener(
            [this](engine::anim::TrackEntry& entry, const engine::anim::Event& e) { HandleEvent(entry, e); });
    if (skeletonAnimation) _visibleAlpha = skeletonAnimation->alpha();
}

void DominoSkill1::OnDestroy() {
    // The listener captured this, so it has to be removed before the clone is gone; an id of 0
    // means none is registered.
    if (auto* state = Animation(); state && _eventListener != 0) state->RemoveListener(_eventListener);
    _eventListener = 0;
    CharacterController::OnDestroy();
}

void DominoSkill1::Setup(const std::shared_ptr<SkillData>& data) {
    skillData = data;
    if (!skillData) return;
    if (baseAttackCollider)
        if (auto* hitBox = baseAttackCollider->GetComponent<DamageMessage>()) hitBox->damage = skillData->skill1.damage();
    // The shurikens hang beside the clone, not under it, so deactivating the clone does not hide
    // them and Hide has to put them away itself.
    _arrSkill2 = MakeShurikenFan(skill2Template, transform().parent(), skillData->skill2, dartsAttackDegree);
}

void DominoSkill1::ResetValue() {
    CharacterController::ResetValue();
    _currentBaseAttackTime = 0;
    SetHitBox(false);
}

void DominoSkill1::Hide() {
    ResetValue();
    _currentDuration = 0;
    HideShurikenFan(_arrSkill2);
    gameObject()->SetActive(false);
}

// ---- coming and going ----

void DominoSkill1::Spawn(engine::Vec2 position) {
    ResetValue();
    transform().SetPosition(position);
    SetSimulated(false);
    if (skeletonAnimation) skeletonAnimation->SetAlpha(0);
    // The lifetime counts from here, not from the moment the clone shows: a duration of 5 leaves
    // about 4.95 s in view after kEfxDelay.
    _currentDuration = duration;
    gameObject()->SetActive(true);
    if (efxAppear) efxAppear->Play();
    _efxDelay = kEfxDelay;
    _currentNinjutsuState = NinjutsuState::Spawn;
}

void DominoSkill1::currentNinjutsuState(NinjutsuState state) {
    if (state == _currentNinjutsuState) return;
    // Tied to the state being left, so the clone gets its body and alpha back whichever state
    // follows Spawn.
    if (_currentNinjutsuState == NinjutsuState::Spawn) BecomeVisible();
    _currentNinjutsuState = state;
    if (state == NinjutsuState::Despawn) EnterDespawn();
}

void DominoSkill1::BecomeVisible() {
    isAutoMove = true;
    PlaceOnHero();
    SetSimulated(true);
    if (skeletonAnimation) skeletonAnimation->SetAlpha(_visibleAlpha);
}

void DominoSkill1::EnterDespawn() {
    isAutoMove = false;
    if (efxAppear) efxAppear->Play();
    SetSimulated(false);
    if (skeletonAnimation) skeletonAnimation->SetAlpha(0);
    // Its shurikens stop bouncing and leave the view.
    for (const auto& star : _arrSkill2)
        if (star) star->currentDuration = 0;
}

// ---- per frame ----

void DominoSkill1::Update() {
    const float dt = engine::Time::deltaTime;
    _currentDuration -= dt;
    // The outer check lets the hit box be switched off once, on the frame the timer runs out.
    if (_currentBaseAttackTime > 0) {
        _currentBaseAttackTime -= dt;
        if (_currentBaseAttackTime <= 0) SetHitBox(false);
    }
    // Goes before the base update, so that the speed and auto-move chosen for this frame are in
    // place when it runs.
    StateStep();
    CharacterController::Update();
}

// The clone keeps no request of its own: it jumps on the frame the player asks the hero to.
void DominoSkill1::ReadJumpRequest() { isJump = InputController::command().jumpBegan; }

void DominoSkill1::StateStep() {
    switch (_currentNinjutsuState) {
        case NinjutsuState::Spawn:
            PlaceOnHero();
            _efxDelay -= engine::Time::deltaTime;
            if (_efxDelay <= 0) currentNinjutsuState(NinjutsuState::FastMove);
            break;
        case NinjutsuState::FastMove:
            // Returning at once keeps the lines below from changing the state or speed after
            // Despawn has begun.
            if (_currentDuration <= 0) return currentNinjutsuState(NinjutsuState::Despawn);
            // Two thresholds keep the clone from flickering between speeds: with offsetX 3 and a
            // margin of 0.1 the dash ends above 3 and resumes below 2.9. The frame that switches
            // still sets the old state's speed, and the new one follows a frame later.
            if (Lead() > offsetX) currentNinjutsuState(NinjutsuState::NormalMove);
            currentSpeed = fastRunSpeed();
            break;
        case NinjutsuState::NormalMove:
            if (_currentDuration <= 0) return currentNinjutsuState(NinjutsuState::Despawn);
            if (Lead() < offsetX - kLeadMargin) currentNinjutsuState(NinjutsuState::FastMove);
            currentSpeed = CurrentGameSpeed();
            break;
        case NinjutsuState::Despawn:
            // The object stays active until the vanishing effect has finished; without an effect
            // it goes on the first Despawn step.
            if (!efxAppear || !efxAppear->IsAlive()) gameObject()->SetActive(false);
            break;
    }
}

float DominoSkill1::Lead() const {
    // Without a player the lead is 0, so with offsetX 3 the clone dashes until its time is up.
    return player ? transform().position().x - player->transform().position().x : 0.f;
}

void DominoSkill1::PlaceOnHero() {
    if (player) transform().SetPosition(player->transform().position());
}

void DominoSkill1::SetSimulated(bool simulated) {
    if (m_Body) m_Body->SetSimulated(simulated);
}

void DominoSkill1::SetHitBox(bool on) {
    if (baseAttackCollider) baseAttackCollider->SetActive(on);
}

// ---- mirroring the hero ----

void DominoSkill1::UseBaseAttack() {
    if (_currentDuration <= 0 || baseAttackAnimationName.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(baseAttackAnimationName.size()));
    SkillSystem::PlayOnce(Animation(), SkillSystem::kBaseAttackTrack, baseAttackAnimationName[static_cast<size_t>(pick)]);
}

void DominoSkill1::UseSkill2() {
    if (_currentDuration <= 0) return;
    SkillSystem::PlayOnce(Animation(), SkillSystem::kSkill2Track, animationAttackSkill2);
}

// Called from the animation's event, not from UseSkill2, so the throw matches the movement.
// Without a spawn point the shurikens start at the clone's own position.
void DominoSkill1::AttackSkill2() {
    const engine::GameObject* point = spawnSkill2Point.get();
    ThrowShurikenFan(_arrSkill2, point ? point->transform().position() : transform().position());
}

void DominoSkill1::HandleEvent(engine::anim::TrackEntry& /*entry*/, const engine::anim::Event& e) {
    // An animation can outlast the lifetime, and its late events must not arm the hit box or throw
    // from a vanished clone.
    if (_currentDuration <= 0) return;
    if (e.Name() == eventAttack) {
        SetHitBox(true);
        // A further attack event restarts the 0.1 s instead of adding to it.
        _currentBaseAttackTime = _baseAttackTime;
    } else if (e.Name() == eventAttackSkill2) {
        AttackSkill2();
    }
}

}  // namespace GameScripts
