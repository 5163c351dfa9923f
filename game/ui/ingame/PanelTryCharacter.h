#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerName.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

class PanelGameOver;

// The game over's offer of one run with a hero still locked, for a rewarded video. It drops in from above;
// Try (after the video) starts a new run with that hero, Not now restarts with the player's own, the close
// cross and Back leave the game over showing.
class PanelTryCharacter : public UIPanel {
public:
    static constexpr engine::Vec2 kHidden{0, 800};
    static constexpr float kSlideTime = 0.5f;

    engine::Handle<engine::RectTransform> box;
    engine::Handle<engine::Button> btTry, btNotNow, btExit;
    engine::Handle<engine::Text> txtCharacterName, txtDescription;
    engine::Handle<engine::Image> imgPlayer;  // the offered hero's picture
    engine::Handle<PanelGameOver> pnlGameOver;
    std::vector<PlayerName> listTry;
    PlayerName tryCharacter = PlayerName::Raven;

    bool isShowing() const override { return _isShowing; }
    bool isSettled() const override { return _isShowing && !_slide.IsActive(); }

    // Builds the candidates and shows the offer; false (nothing shown) when no hero is left to try.
    bool Show();
    void OnShow();
    void OnHide();
    void ImmediatelyHide();
    void OnClickTry();
    void OnClickNotNow();
    void OnClickExit();

    // A hero the offer may name: playable, not free and not unlocked.
    static bool IsCandidate(PlayerName hero);

    void Awake() override;
    void Update() override;
    void OnDestroy() override { _slide.Kill(); }

private:
    engine::Tween _slide;
    bool _isShowing = false;
    uint64_t _shownOnInputFrame = 0;
};

}  // namespace GameScripts
