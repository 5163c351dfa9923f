/*
 * Keeps the books of a run and moves it from state to state. Awake builds the hero inactive,
 * zeroes the counters and subscribes to game-state messages; these then show the hero, stop and
 * resume the distance count, and lead from a death to its panel. Other code writes the public
 * counters, from which the score is worked out on demand, while coins reach the store as
 * differences since the last save. Each way out of a run saves before anything is reset or torn
 * down, and an exit in progress blocks further ones.
 */
#include "game/run/GameController.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/LoadingScene.h"
#include "game/core/MessageManager.h"
#include "game/core/SceneIndex.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/progress/QuestManager.h"
#include "game/run/CameraController.h"
#include "game/run/AdvertSettings.h"
#include "game/run/GameManager.h"
#include "game/run/RunningHero.h"
#include "game/run/VideoAdvertService.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;

// The instance is claimed first, so a second copy leaves before it builds a hero, touches the
// adverts or subscribes. ResetValue also clears the dead flag, which starts out true and keeps
// Update idle until then.
void GameController::Awake() {
    if (!instance.Claim(this)) {
        Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    BuildHero();
    ResetValue();
    if (GameManager::instance) GameManager::instance->isPlayOnce = true;
    const AdvertSettings& adverts = AdvertSettings::Current();
    VideoAdvertService::Initialize(adverts.videoAdvertGameId);
    PlayerPrefManager::MarkAdvertDays(adverts.advertStartDay);
    Listen(true);
}

// The number of the chosen hero selects the template, so hero 2 loads "Players/Player_2". Without
// a template _hero and _heroMotion stay empty, and their users test for that.
void GameController::BuildHero() {
    PlayerName hero = GameManager::CurrentPlayingCharacter();
    engine::Log::Info("get currentPlayer {}", EnumName(hero));
    std::string path = fmt::format("Players/Player_{}", static_cast<int>(hero));
    engine::Template heroTemplate = engine::Resources::Load(path);
    engine::GameObject* go = heroTemplate ? heroTemplate.Instantiate(&transform()) : nullptr;
    if (!go) {
        engine::Log::Error("No hero template at {}: the run goes on without a hero", path);
        return;
    }
    // The hero stays hidden until GameStart activates it, which is why the component search below
    // includes inactive objects.
    go->SetActive(false);
    _hero = go;
    auto* motion = go->GetComponentInChildren<RunningHero>(true);
    // The handle holds the engine component, so Update can notice that it has gone; Update casts
    // it back to RunningHero each frame.
    _heroMotion = dynamic_cast<engine::Component*>(motion);
}

void GameController::Update() {
    // Distance and score tracking stand still between death and rebirth.
    if (_isPlayerDie) return;
    const auto* motion = dynamic_cast<const RunningHero*>(_heroMotion.get());
    float speed = motion ? motion->RunningSpeed() : 0.f;
    // Distance is speed times frame time: 5 units/s over 0.02 s adds 0.1. The fraction is kept
    // here and cut off only where whole metres are reported or scored.
    metterRun += speed * engine::Time::deltaTime;
    QuestManager::modifyPropertyValue(TrackingPropertyName::TravelMeterCount, ModifyType::SET,
                                      static_cast<int>(metterRun));
    QuestManager::modifyPropertyValue(TrackingPropertyName::Score, ModifyType::SET, GetTotalScore());
}

// Writes add up: setting 1, 2 and 3 in turn adds 10 + 20 + 30 = 60 to the combo score. Setting 0
// adds no score but still raises comboCount.
void GameController::combo(int value) {
    _combo = value;
    QuestManager::modifyPropertyValue(TrackingPropertyName::HighestCombo, ModifyType::HIGHEST, value);
    ++comboCount;
    _comboScore += value * GameConstant::scorePerCombo;
}

// With 3 units, 1 trap, 1 boss, a combo score of 60 and 12.7 m, the total is 30 + 10 + 60 + 12 +
// 100 = 212.
int GameController::GetTotalScore() const {
    return unitKillCount * GameConstant::scorePerUnitKill + trapKillCount * GameConstant::scorePerTrapDestroy +
           _comboScore + static_cast<int>(metterRun) * GameConstant::scorePerMetterRun +
           bossKillCount * GameConstant::scorePerBossKill;
}

// Can be called repeatedly, because only the difference is paid. With coinCount 10 the first save
// pays 20; at 15 the next pays 30 - 20 = 10. Before the tutorial is completed neither coins nor
// quest data are saved.
void GameController::SaveGameData() {
    if (GameManager::CurrentTutorialStep() != TutorialStep::Completed) return;
    int collected = totalCollectedCoin();
    PlayerPrefManager::SetCoin(PlayerPrefManager::GetCoin() + collected - savedCoin);
    savedCoin = collected;
    if (QuestManager::instance) QuestManager::instance->SaveData();
}

// Unsaved coins are lost here, so callers save first. savedCoin has to return to 0 together with
// coinCount, or the next run's first save would subtract the old run's payout. isStartLevel makes
// the next stage broadcast GameStart again.
void GameController::ResetValue() {
    rebornCount = rebornByCoin = rebornByAds = rebornBySoul = 0;
    metterRun = 0;
    unitKillCount = trapKillCount = bossKillCount = 0;
    comboCount = coinCount = 0;
    _combo = _comboScore = 0;
    savedCoin = 0;
    _isPlayerDie = false;
    gameSpeed = GameConstant::startGameSpeed;
    level = 0;
    isStartLevel = true;
}

void GameController::ShowDateGatedAdvert() {
    if (PlayerPrefManager::IsPastAdvertStartDay()) VideoAdvertService::ShowDefaultAdvert();
}

// The death's slow motion ends with the run: the hero that would have ended it is reset or gone.
void GameController::EndSlowMotion() {
    engine::Time::timeScale = 1;
}

void GameController::ClearBonusItem() {
    if (GameManager::instance) GameManager::instance->ClearBonusItem();
}

// The controller and its hero survive a restart, unlike the other exits. Saving precedes the reset
// that clears the coins, and the broadcast follows it, so listeners see fresh counters.
void GameController::RestartGame() {
    if (_isLeaving) return engine::Log::Warning("The run is being left; no restart");
    ShowDateGatedAdvert();
    ClearBonusItem();
    SaveGameData();
    ResetValue();
    EndSlowMotion();
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameRestart);
    game::LoadingScene::LoadScene(game::SceneIndex::FirstStage);
}

void GameController::InitNewGame() {
    LeaveRun([] { engine::SceneManager::LoadScene(game::SceneIndex::RunEntry); });
}

void GameController::ExitGame() {
    LeaveRun([] { game::LoadingScene::LoadScene(game::SceneIndex::MainMenu); });
}

// The shared exit path: the run is saved at once, then the active scene is unloaded, and `load`
// runs last. _isLeaving is set before the coroutine starts and is not cleared, since the
// controller is destroyed at the end.
void GameController::LeaveRun(std::function<void()> load) {
    if (_isLeaving) return engine::Log::Warning("The run is already being left");
    ShowDateGatedAdvert();
    ClearBonusItem();
    SaveGameData();
    EndSlowMotion();
    _isLeaving = true;
    StartCoroutine(UnloadScene([this, load = std::move(load)] {
        // Tearing down first frees the instance, so that a controller in the next scene can claim
        // it.
        TearDown();
        load();
    }));
}

// Ends the run at once, with no unload and no scene load of its own. It is also the exit that
// raises playGameCount.
void GameController::EndGame() {
    if (_isLeaving) return engine::Log::Warning("The run is already being left");
    ClearBonusItem();
    if (GameManager::instance) ++GameManager::instance->playGameCount;
    SaveGameData();
    EndSlowMotion();
    TearDown();
}

// The subscription and the instance are released by hand, so the controller no longer reacts or
// counts as the live one, whenever its object is actually destroyed.
void GameController::TearDown() {
    if (CameraController::instance) CameraController::instance->DestroyObject();
    Listen(false);
    instance.Reset();
    Destroy(gameObject());
}

engine::Routine GameController::UnloadScene(std::function<void()> onComplete) {
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
        co_await engine::SceneManager::UnloadSceneAsync(scene->buildIndex());
    if (onComplete) onComplete();
}

// Coins are saved after the delay even if the hero was reborn meanwhile; in that case no panel is
// raised. The 100th rebirth turns the next death's panel into GameOver.
engine::Routine GameController::ShowUIOnPlayerDie() {
    co_await engine::WaitForSeconds{kDeathPanelDelay};
    SaveGameData();
    if (!_isPlayerDie) co_return;
    DeathPanel panel = rebornCount >= GameConstant::maxRebornNumber ? DeathPanel::GameOver : DeathPanel::Reborn;
    if (showDeathPanel.empty()) engine::Log::Warning("Hero down with no in-run interface to show a panel");
    showDeathPanel.Invoke(panel);
}

void GameController::OnGameStateChange(GameState state) {
    switch (state) {
        case GameState::GameStart:
            if (_hero) _hero->SetActive(true);
            break;
        case GameState::PlayerDie:
            _isPlayerDie = true;
            StartCoroutine(ShowUIOnPlayerDie());
            break;
        case GameState::PlayerReborn:
            _isPlayerDie = false;
            ++rebornCount;
            break;
        case GameState::ClearStage:
            // A level above 0 makes the next stage begin with the portal arrival instead of a
            // plain start.
            ++level;
            break;
        default:
            break;
    }
}

void GameController::Listen(bool on) {
    // Asking for the current state again does nothing, so a message cannot be handled twice
    // through a second subscription.
    if (on == _onGameStateChange.active()) return;
    if (on)
        _onGameStateChange = MessageManager::Subscribe(
            MessageName::GameStateChange, CustomMessage::Callback<GameState>(this, &GameController::OnGameStateChange));
    else
        _onGameStateChange.End();
}

void GameController::OnDestroy() {
    // A rejected copy is destroyed too, and must not clear the live controller's claim.
    if (instance.get() == this) instance.Reset();
}

void GameController::OnApplicationQuit() {
    if (instance.get() == this) SaveGameData();
}

}  // namespace GameScripts
