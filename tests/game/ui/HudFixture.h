#pragma once
#include <fmt/format.h>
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
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIScreen.h"
#include "game/core/Context.h"
#include "game/core/MessageManager.h"
#include "game/player/InputController.h"
#include "game/player/PlayerHealth.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kenshin/DominoSkillSystem.h"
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
        CustomMessage::MessageManager::AddListener(
            CustomMessage::MessageName::CollectItem,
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
        GameScripts::InputController::isListenerInput = false;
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

    // The hero template the run controller builds: his health and a skill system, the shared one (base attack
    // only) or Kenshin's kit, with quick skills (10 mana) so tests need not wait long.
    enum class Kit { Shared, Kenshin };
    void RegisterHero(Kit kit) {
        engine::Resources::Register(
            fmt::format("Players/Player_{}", static_cast<int>(hero)), [kit](engine::Transform* parent) {
                auto* go = engine::GameObject::Create("Hero", parent);
                auto* health = go->AddComponent<GameScripts::PlayerHealth>();
                GameScripts::SkillSystem* skills = kit == Kit::Kenshin
                                                       ? go->AddComponent<GameScripts::DominoSkillSystem>()
                                                       : go->AddComponent<GameScripts::SkillSystem>();
                skills->skillData = std::make_shared<GameScripts::SkillData>();
                skills->skillData->baseAttack.coolDown = 1;
                skills->skillData->skill1.manaCost = skills->skillData->skill2.manaCost = 10;
                skills->playerHealth = health;
                return go;
            });
    }
    // A run as the entry scene starts it: the run controller (with the hero, when a template is registered),
    // the interface, then GameStart.
    GameScripts::GameController& StartRun() {
        engine::GameObject::Create("Input")->AddComponent<GameScripts::InputController>();
        run = engine::GameObject::Create("GameController")->AddComponent<GameScripts::GameController>();
        MakeDisplay();
        Broadcast(GameState::GameStart);
        Frame(2);
        return *run;
    }

    // A finger down and up on the middle of a control, as the player presses it.
    static void Tap(const engine::Component* control, int finger = 1) {
        control->gameObject()->GetComponentInParent<engine::UICanvas>()->Layout();
        const engine::Rect& r = control->GetComponent<engine::RectTransform>()->rect();
        engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        engine::Input::InjectTouchBegin(finger, at);
        Frame();
        engine::Input::InjectTouchEnd(finger, at);
        Frame(2);  // the ended touch retires
    }

    static std::vector<GameScripts::CollectiblesItemType>& collected() {
        static std::vector<GameScripts::CollectiblesItemType> items;
        return items;
    }

    GameScripts::PlayerName hero = GameScripts::PlayerName::Raven;
    GameScripts::TutorialStep tutorial = GameScripts::TutorialStep::Completed;
    GameScripts::GamePlayUIController* controller = nullptr;
    GameScripts::GameController* run = nullptr;

private:
    static void Collected(GameScripts::CollectiblesItemType item) { collected().push_back(item); }
};

}  // namespace hud_test
