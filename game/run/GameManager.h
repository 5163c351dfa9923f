#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/Social.h"
#include "game/audio/Event.h"
#include "game/core/Instance.h"
#include "game/core/PlayerName.h"
#include "game/core/SharedValue.h"
#include "game/run/BonusItem.h"
#include "game/run/TutorialStep.h"

namespace GameScripts {

// What must outlive every scene and every run: the playing hero (and a hero on trial), the tutorial step,
// the start-of-run items, the runs played since start-up. Created in the first scene that holds it and
// kept for the application's life; a later copy destroys itself at once.
class GameManager : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    static inline game::Instance<GameManager> instance;
    // Raised with the new balance by the reward and exchange panels.
    static inline game::Event<int> onGemChange;
    static inline game::Event<int> onCoinChange;

    int playGameCount = 0;
    bool isPlayOnce = false;
    bool isAdShowing = false;
    PlayerName tryCharacter = PlayerName::Raven;  // Raven: no hero on trial
    BonusItem bonusItem;

    TutorialStep tutorialStep() const { return _tutorialStep; }
    // Also written to the progress store, unless the step was overridden for this process.
    void tutorialStep(TutorialStep step);
    // The hero on trial, else the --hero choice of this process, else the last chosen hero in the store.
    PlayerName playingCharacter() const;
    int playerStartHealth() const;

    void ClearBonusItem() { bonusItem.Clear(); }
    void ShowAchievement();
    // Reports 0..100 % for an achievement, signing in first when needed.
    void UpdateAchievement(const std::string& name, double progressPercent, engine::Social::Result callback = {});

    // The manager's values, or what it would start with when none lives (a stage started on its own).
    static TutorialStep CurrentTutorialStep();
    static PlayerName CurrentPlayingCharacter();

    // Command-line choices for this process only; nothing of them is stored. Unset values leave the
    // stored progress in charge.
    static void SetProcessOverrides(std::optional<PlayerName> hero, std::optional<TutorialStep> step);

    GameManager() { _wantsUpdate = false; }
    void Awake() override;

private:
    static TutorialStep StartTutorialStep();
    static PlayerName ChosenHero();

    TutorialStep _tutorialStep = TutorialStep::ClickFight;
    static inline game::SharedValue<std::optional<PlayerName>> _heroOverride;
    static inline game::SharedValue<std::optional<TutorialStep>> _tutorialStepOverride;
};

}  // namespace GameScripts
