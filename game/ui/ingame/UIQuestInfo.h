#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"

namespace engine {
class Transform;
}

namespace GameScripts {

struct PanelsLayout;
struct Quest;
struct SubQuest;

// The in-run quest ticker: at the start of a run the tracked quest's lines drift off to the left; during the
// run a line pops up for every sub-quest completed and a congratulation with the bonus when the quest is. The
// congratulation pays the bonus into the run's coins, banked with them. Everything runs on game time, so it
// stands still while the game is paused.
class UIQuestInfo : public engine::Component {
public:
    static constexpr int kSlots = 3;
    static constexpr float kStripPadding = 16;  // reference pixels around the strip's lines

    engine::Handle<engine::RectTransform> rtfShowCurrentQuest;
    std::vector<engine::Handle<engine::Text>> txtQuest;
    std::array<engine::Handle<engine::Text>, kSlots> txtQuestComplete;
    std::array<float, kSlots> textanchoredPosY{};
    engine::Handle<engine::Text> txtCongratQuestComplete;
    engine::Tween twnShowQuest;

    int subQuestShowingCount() const { return _subQuestShowingCount; }

    void ShowCurrentQuestInfo();
    void ShowSubQuestComplete(SubQuest& subQuest);
    void ShowCongratQuestComplete(Quest& quest);
    void ShowCurrentQuestComplete();
    // A restart: the strip goes back where it started, to show and drift off again at the next start.
    void ResetValue();

    void OnGameStateChange(GameState state);
    void Start() override;
    void OnDestroy() override;

    // The ticker, with its strip and pop-ups, under `canvas`.
    static UIQuestInfo* Build(engine::Transform* canvas, const PanelsLayout& layout);

private:
    void Listen(bool on);
    void Hide(engine::Text& text) const;
    void Place(engine::Text& text, float y) const;

    engine::Vec2 _stripStart{};
    std::array<engine::Tween, kSlots> _popupFades;
    std::array<int, kSlots> _slotShown{};  // which pop-up a slot holds, so an older fade leaves a newer one be
    engine::Tween _congrat;
    int _subQuestShowingCount = 0;
    CustomMessage::Subscription _onGameStateChange;
};

}  // namespace GameScripts
