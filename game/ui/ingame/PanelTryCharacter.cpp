/*
 * Picks a random hero from those still locked and offers a run with it. Show gathers the
 * candidates and OnShow draws one, fills in the texts and drops the box in. The choice stays in
 * tryCharacter until the video's reward copies it to the game manager, so closing the offer
 * changes nothing there. OnHide slides the box out and then switches the object off, while
 * ImmediatelyHide does both at once for the path that restarts the run.
 */
#include "game/ui/ingame/PanelTryCharacter.h"

#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/ui/HeroPortraits.h"
#include "game/ui/HeroTexts.h"
#include "game/ui/ingame/PanelGameOver.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/RewardedVideo.h"

namespace GameScripts {

void PanelTryCharacter::Awake() {
    if (btTry) btTry->onClick.AddListener([this] { OnClickTry(); });
    if (btNotNow) btNotNow->onClick.AddListener([this] { OnClickNotNow(); });
    if (btExit) btExit->onClick.AddListener([this] { OnClickExit(); });
}

bool PanelTryCharacter::IsCandidate(PlayerName hero) {
    auto info = HeroSkillLibrary::Get(hero);
    return !info->isDeveloping && info->unlockPrice > 0 && !info->isUnlocked();
}

bool PanelTryCharacter::Show() {
    // Gathered afresh on each call, so a hero unlocked since the last offer is no longer named.
    listTry.clear();
    for (int i = 0; i < kPlayerNameCount; ++i)
        if (IsCandidate(static_cast<PlayerName>(i))) listTry.push_back(static_cast<PlayerName>(i));
    if (listTry.empty()) return false;
    OnShow();
    return true;
}

// Needs a filled listTry, since it indexes the list without a check; Show returns before this call
// when the list is empty.
void PanelTryCharacter::OnShow() {
    _isShowing = true;
    _shownOnInputFrame = engine::Input::frame();
    tryCharacter = listTry[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listTry.size())))];
    std::string name = HeroTexts::Name(tryCharacter);
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (txtCharacterName) txtCharacterName->text = name;
    if (txtDescription)
        txtDescription->text = Texts::Get(HeroSkillLibrary::Get(tryCharacter)->heroDescription);
    if (imgPlayer) imgPlayer->sprite = HeroPortraits::Portrait(tryCharacter);
    gameObject()->SetActive(true);
    if (!box) return;
    engine::RectTransform* b = box.get();
    // Put back above the screen each time, so the drop starts from the top even when the box was
    // caught halfway out.
    b->anchoredPosition = kHidden;
    _slide.Kill();
    _slide = engine::Tween::To([b] { return b->anchoredPosition; }, [b](engine::Vec2 p) { b->anchoredPosition = p; },
                               engine::Vec2{0, 0}, kSlideTime)
                 .SetTarget(b)
                 .SetEase(engine::Ease::OutQuart);
}

void PanelTryCharacter::Update() {
    // The frame check keeps a Back press from the opening frame from closing the offer, and with a
    // popup open Back is left to that popup.
    if (_isShowing && engine::Input::GetBackDown() && engine::Input::frame() != _shownOnInputFrame &&
        !PopupController::isShowing())
        OnHide();
}

void PanelTryCharacter::OnHide() {
    _isShowing = false;
    engine::RectTransform* b = box.get();
    _slide.Kill();
    // Without a box there is no slide whose end could switch the object off, so it is done here.
    if (!b) return gameObject()->SetActive(false);
    _slide = engine::Tween::To([b] { return b->anchoredPosition; }, [b](engine::Vec2 p) { b->anchoredPosition = p; },
                               kHidden, kSlideTime)
                 .SetTarget(b)
                 .SetEase(engine::Ease::OutQuart)
                 .OnComplete([this] { gameObject()->SetActive(false); });
}

void PanelTryCharacter::ImmediatelyHide() {
    _isShowing = false;
    _slide.Kill();
    if (box) box->anchoredPosition = kHidden;
    gameObject()->SetActive(false);
}

void PanelTryCharacter::OnClickTry() {
    if (!_isShowing) return;
    RewardedVideo::Show(this, {}, [this] {
        // The hero is set before InitNewGame is called, so the new run can find it there. Both
        // steps sit in the reward callback: a press on Try alone does not start a run.
        if (GameManager::instance) GameManager::instance->tryCharacter = tryCharacter;
        if (GameController::instance) GameController::instance->InitNewGame();
    });
}

void PanelTryCharacter::OnClickNotNow() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    ImmediatelyHide();
    // The game over lies behind this offer and has to go as well before the run restarts.
    if (pnlGameOver) pnlGameOver->ImmediatelyHide();
    if (GameController::instance) GameController::instance->RestartGame();
}

void PanelTryCharacter::OnClickExit() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    OnHide();
}

}  // namespace GameScripts
