/*
 * Drives a stage as a state machine: waves of platforms, then the boss, then the portal to the
 * next stage. Game-state messages choose the state, and Update advances its timers and spawns
 * things just ahead of the view. Start must finish its lookups and reset before it announces the
 * stage, because the announcement is what sets the machine going. The running speed is written to
 * the run controller as waves change.
 */
#include "game/run/LevelManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/run/PlatformController.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using CustomPool::PoolKey;

namespace {
// The most list entries one platform spawn examines.
constexpr int kPlatformTries = 10;

CustomPool::PoolObjectManager* ItemPool() { return CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolItem); }
}  // namespace

// Subscribing happens here because Start itself broadcasts GameStart, which this object must
// receive to leave the None state.
void LevelManager::Awake() {
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange, CustomMessage::Callback<GameState>(this, &LevelManager::OnGameStateChange));
    m_Cam = engine::Camera::main();
    if (m_Cam) camSizeX = m_Cam->halfWidth();
    else engine::Log::Warning("Stage without a main camera: things are placed from x = 0");
    CreateBoss();
}

void LevelManager::CreateBoss() {
    // A template assigned directly takes precedence; the path is only loaded when there is none.
    if (!bossTemplate && !bossTemplatePath.empty()) bossTemplate = engine::Resources::Load(bossTemplatePath);
    if (!bossTemplate) {
        if (bossTemplatePath.empty()) engine::Log::Info("No boss in this stage");
        else engine::Log::Error("No boss in this stage: nothing is registered at {} (see BossKinds)", bossTemplatePath);
        return;
    }
    boss = bossTemplate.Instantiate();
}

// ResetValue sets the state to None, so it has to run before StartStage, whose broadcast selects
// the first real state.
void LevelManager::Start() {
    FindPlatforms();
    FindLevelPortal();
    ResetValue();
    StartStage();
}

void LevelManager::FindPlatforms() {
    std::vector<PlatformController*> platforms;
    engine::World::Get().FindObjectsOfType(platforms, true);
    for (WaveSetting& wave : listWaveSetting)
        for (const std::string& name : wave.platformNames) {
            // Several platforms may share a name and all of them join the wave; an unchanged size
            // means that the name matched none.
            size_t before = wave.listPlatform.size();
            for (PlatformController* p : platforms)
                if (p->gameObject()->name() == name) wave.listPlatform.emplace_back(p);
            if (wave.listPlatform.size() == before) engine::Log::Error("Stage has no platform named {}", name);
        }
}

void LevelManager::FindLevelPortal() {
    // A portal assigned directly, or an empty name, skips the search. Otherwise the first object
    // with the name is taken.
    if (tfLevelPortal || levelPortalName.empty()) return;
    // The portal waits inactive, so it is looked for among inactive objects too.
    std::vector<engine::Component*> components;
    engine::World::Get().FindObjectsOfType(components, true);
    for (engine::Component* c : components)
        if (c->gameObject()->name() == levelPortalName) {
            tfLevelPortal = c->gameObject();
            return;
        }
    engine::Log::Error("Stage has no level portal named {}", levelPortalName);
}

void LevelManager::StartStage() {
    GameController* run = GameController::instance.get();
    if (run && run->hero()) run->hero()->transform().SetPosition(startGameSpawnPoint);
    spawnPosPlatform = startGameSpawnPoint;
    // Without a run no state message is sent from here, so the state remains None and Update
    // spawns nothing.
    if (!run) return engine::Log::Warning("Stage started without a run controller: it waits");
    // True only for the first stage after the run's reset. It is cleared before the broadcast, so
    // later stages of the same run do not announce GameStart again.
    if (run->isStartLevel) {
        run->isStartLevel = false;
        MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    }
    // A stage reached through a portal starts at the portal speed and stays in None until
    // ComeOutPortal.
    if (run->level > 0) {
        run->gameSpeed = kPortalGameSpeed;
        MessageManager::Broadcast(MessageName::GameStateChange, GameState::ComeInPortal);
    }
}

// Update spends the wave durations and drop delays by counting them down, so each stage start
// draws them afresh.
void LevelManager::ResetValue() {
    _isLevelActive = true;
    _isLevelStarted = false;
    _currentState = LevelState::None;
    _currentDelayActiveTime = delayActiveTime;
    _waveSettingIndex = 0;
    _currentDelaySpawnPlatform = 0;
    _lastPlatformActiveSize = 0;
    _currentLevelDuration = 0;
    _totalLevelDuration = 0;
    for (WaveSetting& wave : listWaveSetting) {
        wave.GetWaveDuration();
        _totalLevelDuration += wave.currentWaveDuration;
    }
    for (GroupItemSetting& group : listGroupItemSetting) group.GetDelaySpawnItem();
    if (specialItemSetting) specialItemSetting->GetDelaySpawnSpecialItem();
}

// The boss and portal delays are armed only on a real change of state. A GameEnd that arrives
// while BossExplose's portal wait is already running therefore does not start the wait over.
void LevelManager::currentState(LevelState state) {
    if (state == _currentState) return;
    _currentState = state;
    if (state == LevelState::WaitSpawnBoss) _currentDelaySpawnBoss = _delaySpawnBoss;
    if (state == LevelState::WaitSpawnLevelPortal) _currentDelaySpawnLevelPortal = _delaySpawnLevelPortal;
}

void LevelManager::Update() {
    if (_isLevelActive) UpdateState(engine::Time::deltaTime);
}

void LevelManager::UpdateState(float dt) {
    switch (_currentState) {
        case LevelState::LevelRun:
            // The start delay holds back both spawning and the wave clock; the tutorial state uses
            // the same timer.
            if (_currentDelayActiveTime > 0) {
                _currentDelayActiveTime -= dt;
                return;
            }
            // Waves are checked first, so a platform spawned in this frame already comes from the
            // new wave.
            WaveChecking();
            RunSpawnChecks();
            return;
        case LevelState::WaitSpawnBoss: return WaitForBoss(dt);
        // Spawning goes on during the battle without WaveChecking, so the wave index stays where
        // it was.
        case LevelState::BossBattle: return RunSpawnChecks();
        case LevelState::WaitSpawnLevelPortal: return WaitForPortal(dt);
        case LevelState::TutorialMode: return UpdateTutorial(dt);
        case LevelState::None: return;
    }
}

void LevelManager::RunSpawnChecks() {
    SpawnPlatformChecking();
    SpawnSpecialItemChecking();
    SpawnItemChecking();
}

void LevelManager::WaitForBoss(float dt) {
    // Waits until the last platform has passed the left edge of the view, leaving the screen clear
    // for the boss.
    if (lastPlatformRightEnd() >= cameraX() - camSizeX) return;
    // The timer equals its full value only before the first decrement, which ties the shake to the
    // start of the wait.
    if (_currentDelaySpawnBoss == _delaySpawnBoss && CameraController::instance)
        CameraController::instance->ShakeOnEvent(CameraController::kAwakeBossShake);
    _currentDelaySpawnBoss -= dt;
    if (_currentDelaySpawnBoss > 0) return;
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::AwakeBoss);
    currentState(LevelState::None);
}

void LevelManager::WaitForPortal(float dt) {
    // Compared with the right edge, unlike the boss wait: the portal's delay may run while the
    // last platform is still on screen, as long as no platform reaches beyond it.
    if (lastPlatformRightEnd() >= cameraX() + camSizeX) return;
    _currentDelaySpawnLevelPortal -= dt;
    if (_currentDelaySpawnLevelPortal > 0) return;
    SpawnLevelPortal();
    currentState(LevelState::None);
}

void LevelManager::UpdateTutorial(float dt) {
    if (_currentDelayActiveTime > 0) {
        _currentDelayActiveTime -= dt;
        return;
    }
    RunSpawnChecks();
    _currentLevelDuration += dt;
    // The tutorial has no wave clock; it lasts until the stored or current step is no longer
    // GamePlay, and then goes straight to the portal without a boss.
    if (GameManager::CurrentTutorialStep() != TutorialStep::GamePlay) currentState(LevelState::WaitSpawnLevelPortal);
}

// Counts the current wave down and moves to the next one, or to the boss after the last.
void LevelManager::WaveChecking() {
    WaveSetting* wave = currentWave();
    if (!wave) return currentState(LevelState::WaitSpawnBoss);
    // The wave clock starts with the first platform spawn, so the empty stretch before it does not
    // shorten the first wave.
    if (_isLevelStarted) {
        wave->currentWaveDuration -= engine::Time::deltaTime;
        _currentLevelDuration += engine::Time::deltaTime;
    }
    if (wave->currentWaveDuration > 0) return;
    // With three waves, index 2 gives 3 >= 3 and leads to the boss. The index is left on the last
    // wave, from which the boss battle goes on taking its platforms.
    if (_waveSettingIndex + 1 >= static_cast<int>(listWaveSetting.size()))
        return currentState(LevelState::WaitSpawnBoss);
    ++_waveSettingIndex;
    if (GameController::instance) GameController::instance->gameSpeed = currentWave()->gameSpeed;
}

// Acts only when the last platform ends inside the view. A pending soul box takes the free place
// first; otherwise the platform delay runs down, so that delay is a gap after the platform and not
// a time since its spawn.
void LevelManager::SpawnPlatformChecking() {
    if (lastPlatformRightEnd() >= cameraX() + camSizeX) return;
    if (_isCanSpawnSpecialItem) SpawnSpecialItem();
    else if (_currentDelaySpawnPlatform > 0) _currentDelaySpawnPlatform -= engine::Time::deltaTime;
    else SpawnPlatform();
}

void LevelManager::SpawnPlatform() {
    _isLevelStarted = true;
    WaveSetting* wave = currentWave();
    if (!wave) return;
    // The next delay is drawn before the search, so a search that finds no free platform also
    // waits for it before trying again.
    _currentDelaySpawnPlatform = wave->delaySpawnPlatform();
    int count = static_cast<int>(wave->listPlatform.size());
    if (count == 0) return;
    // The scan starts at a random entry and wraps: with 4 platforms and start 2 it tries 2, 3, 0,
    // 1. Gone or already active platforms are passed over; if none is free within the tries,
    // nothing is spawned.
    int start = engine::Random::Range(0, count);
    for (int i = 0; i < kPlatformTries; ++i) {
        PlatformController* platform = wave->listPlatform[static_cast<size_t>((start + i) % count)].get();
        if (!platform || platform->isActivePlatform()) continue;
        spawnPosPlatform = {aheadOfViewX(), postYSpawnPlatform};
        platform->Spawn(spawnPosPlatform);
        _lastPlatformActiveSize = platform->platformSizeX();
        return;
    }
}

// Only raises a flag; SpawnPlatformChecking places the box when there is room. While the flag is
// up the countdown is held, so boxes cannot pile up.
void LevelManager::SpawnSpecialItemChecking() {
    if (_isCanSpawnSpecialItem || !specialItemSetting) return;
    specialItemSetting->currentDelaySpawnSpecialItem -= engine::Time::deltaTime;
    if (specialItemSetting->currentDelaySpawnSpecialItem > 0) return;
    specialItemSetting->GetDelaySpawnSpecialItem();
    _isCanSpawnSpecialItem = true;
}

void LevelManager::SpawnSpecialItem() {
    _isCanSpawnSpecialItem = false;
    if (auto* pool = ItemPool()) pool->Spawn(PoolKey::SoulBox, {aheadOfViewX(), postYSpawnPlatform}, true);
}

// Each group has its own timer, so several may drop in one frame. The new delay is drawn before
// the drop, and the key is picked at random for each drop.
void LevelManager::SpawnItemChecking() {
    for (GroupItemSetting& group : listGroupItemSetting) {
        group.currentDelaySpawnItem -= engine::Time::deltaTime;
        if (group.currentDelaySpawnItem > 0) continue;
        group.GetDelaySpawnItem();
        SpawnItem(group.poolKey());
    }
}

void LevelManager::SpawnItem(PoolKey key) {
    spawnPosItem = {aheadOfViewX(), engine::Random::Range(rangePosYSpawnItem.x, rangePosYSpawnItem.y)};
    if (auto* pool = ItemPool()) pool->Spawn(key, spawnPosItem, true);
}

void LevelManager::SpawnLevelPortal() {
    engine::GameObject* portal = tfLevelPortal.get();
    if (!portal) return engine::Log::Warning("No level portal in this stage");
    // Only x is moved ahead of the view; the portal keeps the height it was placed at. It is
    // positioned before it becomes active, so it does not appear at its old place.
    portal->transform().SetPosition({aheadOfViewX(), portal->transform().position().y});
    portal->SetActive(true);
}

void LevelManager::OnGameStateChange(GameState state) {
    switch (state) {
        case GameState::GameStart:
            // The tutorial takes priority over the level. In a later stage neither branch applies,
            // and the level run waits for ComeOutPortal.
            if (GameManager::CurrentTutorialStep() == TutorialStep::GamePlay) currentState(LevelState::TutorialMode);
            else if (!GameController::instance || GameController::instance->level == 0)
                currentState(LevelState::LevelRun);
            break;
        case GameState::GameRestart:
        case GameState::AwakeBoss:
        case GameState::KilledBoss: currentState(LevelState::None); break;
        case GameState::StartBossBattle: currentState(LevelState::BossBattle); break;
        // Death stops Update but leaves the state and timers alone, so a rebirth resumes exactly
        // where the stage stood.
        case GameState::PlayerDie: _isLevelActive = false; break;
        case GameState::PlayerReborn: _isLevelActive = true; break;
        case GameState::ComeOutPortal:
            // The first wave's speed replaces the portal speed set in StartStage; WaveChecking
            // handles the later waves.
            if (GameController::instance && !listWaveSetting.empty())
                GameController::instance->gameSpeed = listWaveSetting.front().gameSpeed;
            currentState(LevelState::LevelRun);
            break;
        case GameState::BossExplose:
        case GameState::GameEnd: currentState(LevelState::WaitSpawnLevelPortal); break;
        case GameState::ComeInPortal:
        case GameState::SwitchStage:
        case GameState::ClearStage: break;
    }
}

// Null when the stage has no waves, which callers treat as nothing to spawn or as time for the
// boss.
WaveSetting* LevelManager::currentWave() {
    if (listWaveSetting.empty()) return nullptr;
    return &listWaveSetting[static_cast<size_t>(_waveSettingIndex) % listWaveSetting.size()];
}

float LevelManager::cameraX() const { return m_Cam ? m_Cam->transform().position().x : 0.f; }

void LevelManager::OnDestroy() {
    // The boss rides in the camera rig, which outlives the stage: it goes with the stage that made it.
    if (engine::GameObject* own = boss.get()) engine::Object::Destroy(own);
}

}  // namespace GameScripts
