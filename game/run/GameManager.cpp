/*
 * Holds the choices that outlast a run and resolves them in a fixed order: process override first,
 * then the progress store. The static getters answer even when no manager lives, by falling back
 * on the same start-up rules. Achievement calls go straight through when the player is signed in
 * and otherwise wait for the sign-in result.
 */
#include "game/run/GameManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Context.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/TutorialStepName.h"

namespace GameScripts {

void GameManager::Awake() {
    if (!instance.Claim(this)) {
        Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::Application::targetFrameRate = kTargetFrameRate;
    game::Context::Init();
    _tutorialStep = StartTutorialStep();
    ClearBonusItem();
    playGameCount = 0;
}

// With an override in force the new step lives in memory only, so the stored progress stays as it
// was.
void GameManager::tutorialStep(TutorialStep step) {
    _tutorialStep = step;
    if (!_tutorialStepOverride.get()) PlayerPrefManager::SetTutorialStep(static_cast<int>(step));
}

PlayerName GameManager::playingCharacter() const {
    // Raven doubles as the "no trial" mark, so a trial of Raven itself cannot be told apart from
    // none.
    return tryCharacter != PlayerName::Raven ? tryCharacter : ChosenHero();
}

int GameManager::playerStartHealth() const { return PlayerPrefManager::GetCurrentHealth(playingCharacter()); }

void GameManager::ShowAchievement() {
    if (engine::Social::IsAuthenticated()) {
        engine::Social::ShowAchievementsUI();
        return;
    }
    engine::Social::Authenticate([](bool success) {
        if (success) engine::Social::ShowAchievementsUI();
        else engine::Log::Warning("No Internet connection !");
    });
}

void GameManager::UpdateAchievement(const std::string& name, double progressPercent,
                                    engine::Social::Result callback) {
    // Progress outside the range is cut to it: 130 reports as 100.
    double percent = std::clamp(progressPercent, 0.0, 100.0);
    if (engine::Social::IsAuthenticated()) {
        engine::Social::ReportProgress(name, percent, std::move(callback));
        return;
    }
    // Name, percentage and callback are captured by value, because the sign-in result may arrive
    // after this function has returned.
    engine::Social::Authenticate([name, percent, callback = std::move(callback)](bool success) {
        if (success) engine::Social::ReportProgress(name, percent, callback);
    });
}

TutorialStep GameManager::CurrentTutorialStep() { return instance ? instance->tutorialStep() : StartTutorialStep(); }

PlayerName GameManager::CurrentPlayingCharacter() { return instance ? instance->playingCharacter() : ChosenHero(); }

// A number without an enumeration name is dropped with a warning, as if it had not been given.
// Passing no value removes an earlier override.
void GameManager::SetProcessOverrides(std::optional<PlayerName> hero, std::optional<TutorialStep> step) {
    if (hero && EnumName(*hero).empty()) {
        engine::Log::Warning("No hero number {}; the stored choice plays", static_cast<int>(*hero));
        hero.reset();
    }
    if (step && EnumName(*step).empty()) {
        engine::Log::Warning("No tutorial step number {}; the stored step is used", static_cast<int>(*step));
        step.reset();
    }
    _heroOverride = hero;
    _tutorialStepOverride = step;
    // A living manager took its step in Awake, so it is refreshed here; writing the field directly
    // keeps the store untouched. The hero needs no refresh, being looked up on each request.
    if (instance) instance->_tutorialStep = StartTutorialStep();
}

TutorialStep GameManager::StartTutorialStep() {
    if (_tutorialStepOverride.get()) return *_tutorialStepOverride.get();
    int stored = PlayerPrefManager::GetTutorialStep();
    // A stored number that matches no step falls back to ClickFight instead of being cast blindly.
    if (auto step = TutorialStepFromNumber(stored)) return *step;
    engine::Log::Warning("Stored tutorial step {} is not a step; starting from ClickFight", stored);
    return TutorialStep::ClickFight;
}

PlayerName GameManager::ChosenHero() {
    return _heroOverride.get() ? *_heroOverride.get() : PlayerPrefManager::GetLastUnlockedChoosedPlayer();
}

}  // namespace GameScripts
