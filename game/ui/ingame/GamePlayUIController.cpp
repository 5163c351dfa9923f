/*
 * Builds the in-run interface on one canvas and ties its life to the run controller it first sees.
 * Create assembles the panels under a hold, then Awake claims the shared instance and starts
 * listening for state changes and death panels. From then on messages show, hide or reset the
 * display, while LateUpdate checks whether the run has gone and takes the canvas down with it.
 * Both ways of ending, DestroyObject and OnDestroy, stop listening and give up the instance.
 */
#include "game/ui/ingame/GamePlayUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIFactory.h"
#include "game/core/MessageManager.h"
#include "game/run/GameController.h"
#include "game/ui/ingame/DeathPanelsLayout.h"
#include "game/ui/ingame/HudFeed.h"
#include "game/ui/ingame/HudLayout.h"
#include "game/ui/ingame/PanelGamePlayLayout.h"
#include "game/ui/ingame/PanelsLayout.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;

GamePlayUIController* GamePlayUIController::Create() {
    // An interface whose run has ended does not count as live: a new one is built, and its Awake
    // removes the old.
    if (instance && !instance->destroyRequested() && !instance->runEnded()) return instance.get();
    HudLayout::Load();
    PanelsLayout::Load();
    engine::World& world = engine::World::Get();
    world.BeginHold();  // everything wakes once the references are in place
    engine::GameObject* canvas = engine::UIFactory::CreateCanvas("GamePlayUI", kSortOrder);
    auto* controller = canvas->AddComponent<GamePlayUIController>();
    controller->pnlGamePlay = PanelGamePlayLayout::Build(&canvas->transform(), HudLayout::Current());
    controller->questInfo = UIQuestInfo::Build(&canvas->transform(), PanelsLayout::Current());
    controller->pnlReborn = DeathPanelsLayout::BuildReborn(&canvas->transform());
    controller->pnlGameOver = DeathPanelsLayout::BuildGameOver(&canvas->transform());
    // The rebirth panel leads on to the game over, so it can be linked only once both exist.
    controller->pnlReborn->pnlGameOver = controller->pnlGameOver;
    controller->pnlPause = PanelPause::Build(&canvas->transform(), PanelsLayout::Current());
    controller->pnlTutorial = PanelOverlayTutorial::Build(&canvas->transform());
    canvas->AddComponent<HudFeed>();
    world.EndHold();
    return controller;
}

void GamePlayUIController::Awake() {
    if (instance && instance.get() != this && !instance->destroyRequested()) {
        if (!instance->runEnded()) {
            Destroy(gameObject());
            return;
        }
        // This must come before the claim below, because it clears the instance the old controller
        // held.
        instance->DestroyObject();
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    WatchRun();
    Listen(true);
}

void GamePlayUIController::WatchRun() {
    // Binds once only. The flag tells a run that has not appeared yet from one that has gone, as
    // the handle is empty in both cases.
    if (_sawRun || !GameController::instance) return;
    m_Run = GameController::instance;
    _sawRun = true;
}

bool GamePlayUIController::runEnded() const {
    return _sawRun && (!m_Run || m_Run->destroyRequested());
}

void GamePlayUIController::LateUpdate() {
    WatchRun();
    if (runEnded()) DestroyObject();
}

void GamePlayUIController::ResetValue() {
    if (!pnlGamePlay) return;
    pnlGamePlay->OnShow();
    pnlGamePlay->ResetValue();
    if (questInfo) questInfo->ResetValue();
}

void GamePlayUIController::DestroyObject() {
    // Listening ends here rather than in OnDestroy, so no message reaches a controller already
    // marked for destruction. OnDestroy may repeat these steps without effect.
    Listen(false);
    if (instance.get() == this) instance.Reset();
    Destroy(gameObject());
}

void GamePlayUIController::ShowPause() {
    if (pnlPause) pnlPause->OnShow();
}

void GamePlayUIController::ShowDeathPanel(DeathPanel panel) {
    if (panel == DeathPanel::Reborn && pnlReborn) pnlReborn->OnShow();
    if (panel == DeathPanel::GameOver && pnlGameOver) pnlGameOver->OnShow();
}

void GamePlayUIController::OnGameStateChange(GameState state) {
    if (!pnlGamePlay) return;
    switch (state) {
        case GameState::PlayerDie:
            pnlGamePlay->OnHide();
            break;
        case GameState::PlayerReborn:
            pnlGamePlay->OnShow();
            break;
        case GameState::GameRestart:
            ResetValue();
            break;
        default:
            break;
    }
}

void GamePlayUIController::Listen(bool on) {
    // The subscription's state stands for both registrations, so they must be added and removed
    // together; a repeated call does nothing.
    if (on == _onGameStateChange.active()) return;
    CustomMessage::Callback<DeathPanel> death(this, &GamePlayUIController::ShowDeathPanel);
    if (on) {
        _onGameStateChange = MessageManager::Subscribe(
            MessageName::GameStateChange,
            CustomMessage::Callback<GameState>(this, &GamePlayUIController::OnGameStateChange));
        GameController::showDeathPanel.Add(death);
    } else {
        _onGameStateChange.End();
        GameController::showDeathPanel.Remove(death);
    }
}

void GamePlayUIController::OnDestroy() {
    Listen(false);
    if (instance.get() == this) instance.Reset();
}

}  // namespace GameScripts
