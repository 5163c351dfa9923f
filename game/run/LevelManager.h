#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/PoolKey.h"
#include "game/run/LevelSettings.h"
#include "game/core/Subscription.h"

namespace GameScripts {

// Runs one stage scene from its authored tables: the waves with their platforms, items and soul boxes
// placed ahead of the view, the wait for the last platform to leave before the boss wakes, spawning
// during the battle, and the stage portal at the end.
class LevelManager : public engine::Component, public LevelSettings {
public:
    enum class LevelState { None = 0, LevelRun = 1, WaitSpawnBoss = 2, BossBattle = 3, WaitSpawnLevelPortal = 4,
                            TutorialMode = 5 };

    static constexpr float kPortalGameSpeed = 9.f;  // base speed through the bonus zone of later stages

    LevelManager() = default;
    explicit LevelManager(LevelSettings settings) : LevelSettings(std::move(settings)) {}

    engine::Handle<engine::GameObject> tfLevelPortal;  // found by levelPortalName when not set
    engine::Template bossTemplate;                     // loaded from bossTemplatePath when not set
    engine::Handle<engine::GameObject> boss;           // the stage's copy of it
    engine::Handle<engine::Camera> m_Cam;
    float camSizeX = 0;  // half the width of the view
    engine::Vec2 spawnPosItem;
    engine::Vec2 spawnPosPlatform;  // left end of the last placed platform
    float offsetSpawnX = 5;         // how far beyond the right edge of the view things are placed

    LevelState currentState() const { return _currentState; }
    // Entering WaitSpawnBoss or WaitSpawnLevelPortal restarts its countdown; the same state again does nothing.
    void currentState(LevelState state);

    bool isLevelActive() const { return _isLevelActive; }
    bool isLevelStarted() const { return _isLevelStarted; }
    bool isCanSpawnSpecialItem() const { return _isCanSpawnSpecialItem; }
    int waveSettingIndex() const { return _waveSettingIndex; }
    float currentDelayActiveTime() const { return _currentDelayActiveTime; }
    float currentDelaySpawnPlatform() const { return _currentDelaySpawnPlatform; }
    float currentDelaySpawnBoss() const { return _currentDelaySpawnBoss; }
    float currentDelaySpawnLevelPortal() const { return _currentDelaySpawnLevelPortal; }
    float currentLevelDuration() const { return _currentLevelDuration; }
    float totalLevelDuration() const { return _totalLevelDuration; }
    float lastPlatformActiveSize() const { return _lastPlatformActiveSize; }

    void ResetValue();
    void WaveChecking();
    void SpawnPlatformChecking();
    void SpawnPlatform();
    void SpawnSpecialItemChecking();
    void SpawnSpecialItem();
    void SpawnItemChecking();
    void SpawnItem(CustomPool::PoolKey key);
    void SpawnLevelPortal();
    void OnGameStateChange(GameState state);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateBoss();
    void FindPlatforms();
    void FindLevelPortal();
    void StartStage();
    void UpdateState(float dt);
    void RunSpawnChecks();
    void WaitForBoss(float dt);
    void WaitForPortal(float dt);
    void UpdateTutorial(float dt);
    WaveSetting* currentWave();
    float cameraX() const;
    float aheadOfViewX() const { return cameraX() + camSizeX + offsetSpawnX; }
    float lastPlatformRightEnd() const { return spawnPosPlatform.x + _lastPlatformActiveSize; }

    bool _isLevelActive = true;
    bool _isLevelStarted = false;
    float _currentDelayActiveTime = 0;
    int _waveSettingIndex = 0;
    float _delaySpawnBoss = 5;
    float _currentDelaySpawnBoss = 0;
    float _delaySpawnLevelPortal = 5;
    float _currentDelaySpawnLevelPortal = 0;
    bool _isCanSpawnSpecialItem = false;
    float _currentDelaySpawnPlatform = 0;
    float _lastPlatformActiveSize = 0;
    float _currentLevelDuration = 0;
    float _totalLevelDuration = 0;
    LevelState _currentState = LevelState::None;
    CustomMessage::Subscription _onGameStateChange;
};

}  // namespace GameScripts
