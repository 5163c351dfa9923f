#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/MainThread.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIScreen.h"
#include "game/core/Context.h"
#include "game/core/MessageManager.h"
#include "game/run/GameManager.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/ui/ingame/HudLayout.h"
#include "game/ui/ingame/SkillIconLibrary.h"

namespace hud_test {

using GameScripts::GameState;

// A clean world, bus and in-memory store with the real game manager, on a 1280×720 screen.
// One frame is 1/60 s of real time.
class HudTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        Clean();
        engine::UIScreen::size = {1280, 720};
        engine::UIScreen::safeArea = {};
        GameScripts::GameManager::SetProcessOverrides(hero, tutorial);
        engine::GameObject::Create("GameManager")->AddComponent<GameScripts::GameManager>();
        CustomMessage::MessageManager::AddListener(CustomMessage::MessageName::CollectItem,
                                                   CustomMessage::Callback<GameScripts::CollectiblesItemType>(&Collected));
        collected().clear();
    }
    void TearDown() override { Clean(); }

    static void Clean() {
        engine::World::Get().Reset();
        engine::Tween::Reset();
        CustomMessage::MessageManager::Cleanup();
        engine::MainThread::Clear();
        engine::PlayerPrefs::Close();
        engine::Resources::Clear();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
        engine::Time::timeScale = 1;
        GameScripts::GameManager::SetProcessOverrides({}, {});
        GameScripts::SkillIconLibrary::Reset();
        GameScripts::HudLayout::Current() = {};
        game::Context::IsInit = false;
    }

    static void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine::World::Get().Frame(kFrame);
        }
    }
    // Frames of real time.
    static void Run(float seconds) { Frame(static_cast<int>(seconds / kFrame + 0.5f)); }
    static void Broadcast(GameState state) {
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, state);
    }
    static GameScripts::GameManager& manager() { return *GameScripts::GameManager::instance; }

    // The interface as the run's entry scene makes it, awake after one frame.
    GameScripts::PanelGamePlay& MakeDisplay() {
        controller = GameScripts::GamePlayUIController::Create();
        Frame();
        return *controller->pnlGamePlay;
    }

    static std::vector<GameScripts::CollectiblesItemType>& collected() {
        static std::vector<GameScripts::CollectiblesItemType> items;
        return items;
    }

    GameScripts::PlayerName hero = GameScripts::PlayerName::Raven;
    GameScripts::TutorialStep tutorial = GameScripts::TutorialStep::Completed;
    GameScripts::GamePlayUIController* controller = nullptr;

private:
    static void Collected(GameScripts::CollectiblesItemType item) { collected().push_back(item); }
};

}  // namespace hud_test
