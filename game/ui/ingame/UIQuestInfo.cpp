/*
 * Shows quest progress during a run and pays the bonus of a finished quest. Start subscribes to
 * the quest and game state events; GameStart fills the strip and sends it drifting, a finished
 * sub-quest takes one of the pop-up slots, and a finished quest adds coins and plays the
 * congratulation. Each animation is held in a member tween that is killed before a new one
 * replaces it. ResetValue must put the strip back before it can drift again from its starting
 * place.
 */
#include "game/ui/ingame/UIQuestInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/core/MessageManager.h"
#include "game/core/Texts.h"
#include "game/progress/QuestManager.h"
#include "game/run/GameController.h"
#include "game/ui/ingame/PanelsLayout.h"
#include "game/ui/ingame/QuestLines.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;

namespace {

// The tween holds a bare pointer to the text, so it must not outlive it; the tweens made here are
// kept in members that OnDestroy kills.
engine::Tween FadeText(engine::Text& text, float to, float duration) {
    engine::Text* t = &text;
    return engine::Tween::Fade(
        t, [t] { return t->color.a; }, [t](float a) { t->color.a = a; }, to, duration);
}

}  // namespace

void UIQuestInfo::Start() { Listen(true); }

void UIQuestInfo::OnDestroy() {
    // The event lists and the tween callbacks hold `this`, so all must let go before the component
    // is gone.
    Listen(false);
    twnShowQuest.Kill();
    _congrat.Kill();
    for (engine::Tween& fade : _popupFades) fade.Kill();
}

void UIQuestInfo::Listen(bool on) {
    // The state subscription stands for all three, so a repeated call with the same value does
    // nothing and no handler is added twice.
    if (on == _onGameStateChange.active()) return;
    // Declared above the branch so that Remove is given the same functions and `this` that Add was
    // given.
    auto subQuestDone = [](void* self, SubQuest& s) { static_cast<UIQuestInfo*>(self)->ShowSubQuestComplete(s); };
    auto questDone = [](void* self, Quest& q) { static_cast<UIQuestInfo*>(self)->ShowCongratQuestComplete(q); };
    if (on) {
        QuestManager::onSubQuestComplete->Add(this, subQuestDone);
        QuestManager::onQuestComplete->Add(this, questDone);
        _onGameStateChange = MessageManager::Subscribe(
            MessageName::GameStateChange, CustomMessage::Callback<GameState>(this, &UIQuestInfo::OnGameStateChange));
    } else {
        QuestManager::onSubQuestComplete->Remove(this, subQuestDone);
        QuestManager::onQuestComplete->Remove(this, questDone);
        _onGameStateChange.End();
    }
}

void UIQuestInfo::OnGameStateChange(GameState state) {
    if (state == GameState::GameStart) ShowCurrentQuestInfo();
}

void UIQuestInfo::ShowCurrentQuestInfo() {
    const Quest* quest = QuestManager::instance ? QuestManager::instance->currentTrackingQuest() : nullptr;
    QuestLines::Show(txtQuest, quest);
    engine::RectTransform* strip = rtfShowCurrentQuest.get();
    if (!strip) return;
    strip->gameObject()->SetActive(quest != nullptr);
    if (!quest) return;
    const PanelsLayout& l = PanelsLayout::Current();
    // Fits the strip to the quest: with the default line height of 34, three sub-quests give 34 *
    // 3 + 16 = 118.
    strip->sizeDelta.y = l.questLineHeight * static_cast<float>(quest->listSubQuest.size()) + kStripPadding;
    // An earlier drift must end first, or two tweens would write the same x.
    twnShowQuest.Kill();
    twnShowQuest = engine::Tween::To([strip] { return strip->anchoredPosition.x; },
                                     [strip](float x) { strip->anchoredPosition.x = x; }, l.questStripSlideX,
                                     l.questStripSlideTime)
                       .SetTarget(strip)
                       .SetDelay(l.questStripHoldTime)
                       .OnComplete([this] { ShowCurrentQuestComplete(); });
}

void UIQuestInfo::ShowCurrentQuestComplete() {
    if (rtfShowCurrentQuest) rtfShowCurrentQuest->gameObject()->SetActive(false);
}

void UIQuestInfo::ResetValue() {
    // Killed before the strip is moved, since a running drift would carry it off again.
    twnShowQuest.Kill();
    if (!rtfShowCurrentQuest) return;
    rtfShowCurrentQuest->anchoredPosition = _stripStart;
}

void UIQuestInfo::Place(engine::Text& text, float y) const {
    text.GetComponent<engine::RectTransform>()->anchoredPosition = {0, y};
}

void UIQuestInfo::Hide(engine::Text& text) const { Place(text, PanelsLayout::Current().popupHiddenY); }

void UIQuestInfo::ShowSubQuestComplete(SubQuest& subQuest) {
    // Takes the slot after the counter and wraps to 0 past the last. From 0, pop-ups in quick
    // succession use slots 1, 2, 0. Each finished fade lowers the counter, so one that comes after
    // a lone pop-up has faded gets slot 1 again.
    int slot = _subQuestShowingCount + 1 > kSlots - 1 ? 0 : _subQuestShowingCount + 1;
    _subQuestShowingCount = slot;
    auto index = static_cast<size_t>(slot);
    engine::Text* text = txtQuestComplete[index].get();
    if (!text) return;
    const PanelsLayout& l = PanelsLayout::Current();
    text->text = subQuest.GetInfo();
    Place(*text, textanchoredPosY[index]);
    // The fade before left the alpha at 0, so it is set back to full.
    text->color = l.popupColor.WithAlpha(1);
    // Numbers this pop-up within its slot; the callback below compares its own number with the
    // latest before hiding the text.
    int shown = ++_slotShown[index];
    _popupFades[index].Kill();
    // Captures of 16 bytes at most are kept inside the callback, without an allocation.
    _popupFades[index] = FadeText(*text, 0, l.subQuestFadeTime).SetDelay(l.subQuestHoldTime).OnComplete([this, slot, shown] {
        // The pop-up that faded leaves, whatever slot the counter names by now.
        auto at = static_cast<size_t>(slot);
        if (_slotShown[at] == shown && txtQuestComplete[at]) Hide(*txtQuestComplete[at]);
        // Stops at 0 because the wrap in the slot choice can set the counter back while older
        // fades are still running.
        if (_subQuestShowingCount > 0) --_subQuestShowingCount;
    });
}

void UIQuestInfo::ShowCongratQuestComplete(Quest& quest) {
    // Paid before the text is looked up, so a missing label does not cost the player the bonus.
    if (GameController::instance) GameController::instance->coinCount += quest.bonus;
    engine::Text* text = txtCongratQuestComplete.get();
    if (!text) return;
    const PanelsLayout& l = PanelsLayout::Current();
    // The text is put in its visible place at once but stays transparent until the delay is over.
    text->color = l.popupColor.WithAlpha(0);
    text->text = Texts::Format("quest.completed", quest.bonus);
    Place(*text, textanchoredPosY[kSlots - 1]);
    _congrat.Kill();
    // With the defaults the text waits 3 s, appears over 0.1, holds 2.5 and fades over 1.5,
    // leaving after 7.1 s. The wait equals a sub-quest pop-up's 2 s hold plus 1 s fade, so one
    // shown at the same moment in the last slot, at the same height, is gone by then.
    _congrat = engine::Tween::Sequence()
                   .AppendInterval(l.congratDelay)
                   .Append(FadeText(*text, 1, l.congratShowTime))
                   .AppendInterval(l.congratHoldTime)
                   .Append(FadeText(*text, 0, l.congratFadeTime))
                   .AppendCallback([this] {
                       if (txtCongratQuestComplete) Hide(*txtCongratQuestComplete);
                   });
}

UIQuestInfo* UIQuestInfo::Build(engine::Transform* canvas, const PanelsLayout& l) {
    using engine::UIFactory;
    engine::RectTransform* root = UIFactory::CreateElement("QuestInfo", canvas);
    root->Stretch();
    auto* info = root->gameObject()->AddComponent<UIQuestInfo>();

    const int lines = l.pauseQuestLines;
    const float height = l.questLineHeight * static_cast<float>(lines) + kStripPadding;
    engine::Image* strip = UIFactory::CreatePanel(&root->transform(), {l.questStripWidth, height}, "QuestStrip");
    strip->raycastTarget = false;
    auto* stripRect = strip->GetComponent<engine::RectTransform>();
    stripRect->SetAnchors({0, 1}, {0, 1});
    // Pivoting on the top left keeps the top edge in place when the strip's height is later fitted
    // to the quest.
    stripRect->pivot = {0, 1};
    stripRect->anchoredPosition = info->_stripStart = l.questStripPos;
    info->rtfShowCurrentQuest = stripRect;
    // Insets of 14 on both sides account for the 28, and the 8 at the top is half of
    // kStripPadding, leaving the other half below.
    info->txtQuest = QuestLines::Build(&strip->transform(), lines, l.questStripWidth - 28, l.questLineHeight,
                                       {14, -8});
    strip->gameObject()->SetActive(false);  // until a run starts with a quest to show

    // The heights are copied here once, while timings, colour and the hidden position are read
    // from the current layout at each use.
    info->textanchoredPosY = l.textanchoredPosY;
    auto popup = [&](const char* name, float width) {
        engine::Text* text = UIFactory::CreateText(&root->transform(), "", UIFactory::TextRole::Hud, {width, 80},
                                                   engine::TextAnchor::MiddleCenter, name);
        auto* rect = text->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        // The pivot is the text's top edge and the anchor the bottom of the screen, so a y of -100
        // puts the whole text out of sight.
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, l.popupHiddenY};
        text->color = l.popupColor.WithAlpha(0);
        return text;
    };
    for (auto& slot : info->txtQuestComplete) slot = popup("SubQuestComplete", 900);
    info->txtCongratQuestComplete = popup("CongratQuestComplete", 700);
    return info;
}

}  // namespace GameScripts
