/*
 * Carries a boss from its hidden wait to its death. Awake builds the states and subscribes to the
 * game state; Start places the boss beside the camera and hides it. From then on messages wake,
 * halt, resume or destroy it, while the current state of `fsm` gets the frame updates and the
 * rig's animation callbacks. The battle begins when the entrance ends, or when a hero who fell
 * during it is reborn, and MakeAttack then hands over to the kind's own plan.
 */
#include "game/enemies/BaseBoss.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/MusicManager.h"
#include "game/audio/MusicPlay.h"
#include "engine/core/Time.h"
#include "game/core/MessageManager.h"
#include "game/enemies/BossAppearState.h"
#include "game/enemies/BossDie.h"
#include "game/enemies/BossGonnaDie.h"
#include "game/enemies/BossIdleState.h"
#include "game/enemies/BossWaitState.h"
#include "game/player/PlayerController.h"
#include "game/progress/QuestManager.h"
#include "game/run/GameController.h"
#include "game/ui/ingame/GamePlayUIController.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

// Defined here, where the state classes are complete: the header only declares them, and
// unique_ptr needs the full type to delete them.
BaseBoss::BaseBoss() = default;
BaseBoss::~BaseBoss() = default;

// Null when there is no sound component or it is not a BossSound, so callers test it.
game::BossSound* BaseBoss::bossSound() const {
    return dynamic_cast<game::BossSound*>(soundPlay.get());
}

void BaseBoss::Awake() {
    // Runs first because it finds the health that the listeners below are added to.
    BaseEnemy::Awake();
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::anim::SkeletonAnimation>();
    isBossAlive = true;
    waitState = std::make_unique<BossWaitState>(*this);
    appearState = std::make_unique<BossAppearState>(*this);
    idleState = std::make_unique<BossIdleState>(*this);
    gonnaDieState = std::make_unique<BossGonnaDie>(*this);
    dieState = std::make_unique<BossDie>(*this);
    if (!healthBar)
        if (GamePlayUIController* ui = GamePlayUIController::instance.get())
            if (PanelGamePlay* panel = ui->pnlGamePlay.get()) healthBar = panel->bossHealthBar;
    // Hidden until StartBattle shows it.
    if (HealthBar* bar = healthBar.get()) bar->Show(false);
    if (health) {
        health->changeHealth.Add(Callback<int, int>(this, &BaseBoss::OnHealthChange));
        health->changeHealth.Add(Callback<int, int>(this, &BaseBoss::UpdateBossBar));
    }
    // Subscribed here rather than on enabling, since AwakeBoss must reach the boss while its
    // object is inactive.
    _onGameStateChange = MessageManager::Subscribe(MessageName::GameStateChange,
                                                   Callback<GameState>(this, &BaseBoss::OnGameStateChange));
}

void BaseBoss::Start() {
    fsm.EnterState(waitState.get());
    m_Cam = engine::Camera::main();
    if (engine::Camera* cam = m_Cam.get()) {
        _camSize = {cam->halfWidth(), cam->orthographicSize};
        // The boss becomes a sibling of the camera, so its local positions move with the view.
        transform().SetParent(cam->transform().parent());
    }
    // With a half-width of 8 and the default offset of 3 the boss waits at x = 11, three units
    // beyond the right edge.
    localSpawnPos = {_camSize.x + offsetSpawnPos.x, offsetSpawnPos.y};
    if (PlayerController* hero = PlayerController::OfRun()) player = hero->gameObject();
    ListenToRig();
    // Hidden last, once its place, hero and rig listeners are set; Wake shows it again.
    gameObject()->SetActive(false);
}

void BaseBoss::ListenToRig() {
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    engine::anim::AnimationState* state = rig ? rig->AnimationState() : nullptr;
    if (!state) return;
    // The listeners capture `this`, so their ids are kept for OnDestroy to remove them.
    _eventListener = state->AddEventListener(
        [this](engine::anim::TrackEntry& entry, const engine::anim::Event& e) { HandleEvent(entry, e); });
    _completeListener = state->AddCompleteListener([this](engine::anim::TrackEntry& entry) {
        // The hurt flinch on track 1 is no step of the boss's plan.
        if (entry.TrackIndex() == 0) OnAnimationComplete(entry);
    });
}

void BaseBoss::OnDestroy() {
    if (health) {
        health->changeHealth.Remove(Callback<int, int>(this, &BaseBoss::OnHealthChange));
        health->changeHealth.Remove(Callback<int, int>(this, &BaseBoss::UpdateBossBar));
    }
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    if (engine::anim::AnimationState* state = rig ? rig->AnimationState() : nullptr) {
        // An id of 0 means ListenToRig found no animation state and added nothing.
        if (_eventListener) state->RemoveListener(_eventListener);
        if (_completeListener) state->RemoveListener(_completeListener);
    }
    // A boss killed in slow motion must not leave the whole game slowed.
    if (fsm.currentState == gonnaDieState.get() && engine::Time::timeScale < 1) engine::Time::timeScale = 1;
}

void BaseBoss::Update() {
    fsm.OnUpdate();
}

// Null when there is no state or it is not a SpineBaseState; the animation callbacks are then
// dropped.
game::SpineBaseState* BaseBoss::CurrentState() const {
    return dynamic_cast<game::SpineBaseState*>(fsm.currentState);
}

void BaseBoss::HandleEvent(engine::anim::TrackEntry& trackEntry, const engine::anim::Event& e) {
    if (game::SpineBaseState* state = CurrentState()) state->HandleEvent(trackEntry, e);
}

void BaseBoss::OnAnimationComplete(engine::anim::TrackEntry& trackEntry) {
    if (game::SpineBaseState* state = CurrentState()) state->OnAnimationComplete(trackEntry);
}

void BaseBoss::OnGameStateChange(GameState state) {
    switch (state) {
    case GameState::AwakeBoss:
        Wake();
        return;
    case GameState::PlayerDie:
        // A boss not yet awake is still waiting, and a dying one must finish its death, so neither
        // is sent back to the wait state.
        if (isBossAlive && _isAwake) fsm.ChangeState(waitState.get());
        return;
    case GameState::PlayerReborn:
        if (!isBossAlive || !_isAwake) return;
        // A hero who fell during the entrance finds the battle beginning when he comes back.
        if (!_isBattleStarted) StartBattle();
        else OnPlayerReborn();
        return;
    case GameState::GameRestart:
        engine::Object::Destroy(gameObject());
        return;
    default:
        return;
    }
}

void BaseBoss::Wake() {
    // Once per life: a second AwakeBoss finds this boss already up (or dead) and changes nothing.
    if (_isAwake || !isBossAlive) return;
    _isAwake = true;
    // Placed while still inactive, so it first shows at its spawn point.
    transform().SetLocalPosition(localSpawnPos);
    // Shown first: showing resets its health and immunity, which the entrance then takes away.
    gameObject()->SetActive(true);
    fsm.EnterState(appearState.get());
    QuestManager::modifyPropertyValue(TrackingPropertyName::WakeUpBossCount, ModifyType::ADD, 1);
    ReportWakeUp();
}

void BaseBoss::StartBattle() {
    // From here on a reborn hero leads to OnPlayerReborn instead of a second start.
    _isBattleStarted = true;
    if (HealthBar* bar = healthBar.get()) {
        bar->Show(true);
        // The bar otherwise moves only when the health changes, so it is filled in here.
        if (health) bar->UpdateHealth(health->currentHealth(), health->health);
    }
    // Remembered for OnDeath to switch back to; without a MusicPlay it stays empty and the battle
    // tune is not replaced.
    if (const game::MusicPlay* music = engine::World::Get().FindObjectOfType<game::MusicPlay>())
        _stageTune = music->tune();
    game::MusicManager::SwitchMusic(battleTune);
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::StartBossBattle);
    // Drawn before MakeAttack so that a plan using currentIdleTime finds a fresh pause.
    GetIdleTime();
    MakeAttack();
}

engine::Vec2 BaseBoss::GetIdlePos() {
    // Only x is counted from the right edge: with a half-width of 8 the default -4 to -2 gives 4
    // to 6. The y range is used as it stands.
    localIdlePos = {engine::Random::Range(rangeOffsetIdlePosX.x, rangeOffsetIdlePosX.y) + _camSize.x,
                    engine::Random::Range(rangeOffsetIdlePosY.x, rangeOffsetIdlePosY.y)};
    return localIdlePos;
}

float BaseBoss::GetIdleTime() {
    currentIdleTime = engine::Random::Range(rangeIdleTime.x, rangeIdleTime.y);
    return currentIdleTime;
}

float BaseBoss::GetWaitNextAttackTime() {
    // Shares currentIdleTime with GetIdleTime, so the later draw replaces the earlier one.
    currentIdleTime = engine::Random::Range(rangeWaitNextAttackTime.x, rangeWaitNextAttackTime.y);
    return currentIdleTime;
}

void BaseBoss::PlayAnimation(const std::string& name, bool loop, int track) {
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    if (engine::anim::AnimationState* state = rig ? rig->AnimationState() : nullptr)
        state->SetAnimation(track, name, loop);
}

void BaseBoss::AddAnimation(const std::string& name, bool loop, int track, float delay) {
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    if (engine::anim::AnimationState* state = rig ? rig->AnimationState() : nullptr)
        state->AddAnimation(track, name, loop, delay);
}

engine::Vec2 BaseBoss::StepTowards(engine::Vec2 from, engine::Vec2 to, float maxStep) {
    const engine::Vec2 d = to - from;
    const float length = d.Length();
    // From (0, 0) to (3, 4) with a step of 1 the length is 5 and the result (0.6, 0.8). The test
    // for a zero length avoids dividing by it even if maxStep is negative.
    return length <= maxStep || length <= 0 ? to : from + d * (maxStep / length);
}

bool BaseBoss::IsNearLocal(engine::Vec2 target) const {
    return (target - transform().localPosition()).Length() <= kArrivalDistance;
}

// Within kArrivalDistance the boss is not moved, so it may rest up to 0.1 short of the target. The
// second test reports arrival in the same frame as the step.
bool BaseBoss::MoveLocalTowards(engine::Vec2 target, float speed) {
    if (IsNearLocal(target)) return true;
    const engine::Vec2 at = transform().localPosition();
    transform().SetLocalPosition(StepTowards(at, target, speed * engine::Time::deltaTime));
    return IsNearLocal(target);
}

void BaseBoss::LeaveCameraRig() {
    // Without a parent, local positions are world positions: MoveLocalTowards then takes world
    // points, and ChargeHeight counts from height 0.
    transform().SetParent(nullptr, true);
}

float BaseBoss::ChargeHeight(float worldY) const {
    const engine::Transform* rig = transform().parent();
    const float rigY = rig ? rig->position().y : 0.f;
    // With the rig at height 2 and the default range of -1 to 1, a hero at 5 gives 3 and one at 0
    // gives 1. The range's x must not exceed its y.
    return std::clamp(worldY, rigY + rangeOffsetIdlePosY.x, rigY + rangeOffsetIdlePosY.y);
}

engine::Vec2 BaseBoss::PlayerPosition() const {
    const engine::GameObject* hero = player.get();
    return hero ? hero->transform().position() : transform().position();
}

void BaseBoss::OnHealthChange(int currentHealth, int fullHealth) {
    // Full health is no wound, and 0 or less belongs to OnDeath; the bar still follows both
    // through UpdateBossBar.
    if (currentHealth > 0 && currentHealth != fullHealth) OnHurt(currentHealth, fullHealth);
}

void BaseBoss::UpdateBossBar(int currentHealth, int fullHealth) {
    if (HealthBar* bar = healthBar.get()) bar->UpdateHealth(currentHealth, fullHealth);
}

void BaseBoss::OnHurt(int /*currentHealth*/, int /*fullHealth*/) {
    // The flinch plays on track 1 over the idle loop on track 0, and the queued empty animation
    // fades it out. Outside idle a hit shows only blood and sound, leaving the attack's animation
    // alone.
    if (isIdle) {
        PlayAnimation(hurtAnimationName, false, 1);
        engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
        if (engine::anim::AnimationState* state = rig ? rig->AnimationState() : nullptr)
            state->AddEmptyAnimation(1, kHurtMixOut, 0);
    }
    if (engine::ParticleSystem* blood = efxBloodHurt.get()) blood->Play();
    if (game::BossSound* sound = bossSound()) sound->HurtSound();
}

void BaseBoss::OnDeath() {
    // Cleared first, so that a hero's death or rebirth from now on cannot pull the boss out of
    // dying.
    isBossAlive = false;
    if (engine::ParticleSystem* blood = efxBloodHurt.get()) blood->Play();
    if (game::BossSound* sound = bossSound()) sound->HurtSound();
    if (!_stageTune.empty()) game::MusicManager::SwitchMusic(_stageTune);
    QuestManager::modifyPropertyValue(TrackingPropertyName::KillBossCount, ModifyType::ADD, 1);
    if (GameController* run = GameController::instance.get()) ++run->bossKillCount;
    // Changed before the broadcast, so listeners to KilledBoss find the boss already in its dying
    // state.
    fsm.ChangeState(gonnaDieState.get());
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::KilledBoss);
}

}  // namespace GameScripts
