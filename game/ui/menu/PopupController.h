#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Instance.h"
#include "game/core/UITextPooling.h"
#include "game/ui/menu/PopupActions.h"
#include "game/ui/menu/ToastPost.h"

namespace GameScripts {

class PanelDefaultPopup;
class PanelPopupBase;
class PanelPopupBuyCoin;
class PanelPopupRateGame;

// The application's one owner of popups and toasts, kept across scenes on a canvas above every other. It
// keeps the popup stack: a popup that shows goes on top, one whose hide has ended leaves it, and the others
// close up behind it, so Back always reaches the top popup however they were closed. Back closes the top
// popup only. Messages asked for while one shows wait their turn.
class PopupController : public engine::Component {
public:
    static constexpr int kSortOrder = 100;
    static constexpr float kToastRise = 100, kToastRiseTime = 3, kToastFadeDelay = 1, kToastFadeTime = 2;

    static inline game::Instance<PopupController> instance;

    engine::Handle<PanelDefaultPopup> defaultPopup;
    engine::Handle<PanelPopupBuyCoin> buyCoinPopup;
    engine::Handle<PanelPopupRateGame> rateGamePopup;
    engine::Handle<engine::RectTransform> topPos, centerPos, bottomPos;
    CustomPool::UITextPooling textPooling;

    // Builds the controller with its canvas and popups once; later calls return the live one.
    static PopupController* Create();

    // A controller exists and a popup is open (shown and not yet finished hiding).
    static bool isShowing() { return popupShowingCount() > 0; }
    static int popupShowingCount();

    // A message with OK (and, when it can be cancelled, a close cross that runs nothing).
    static void ShowPopup(std::string content, PopupTitle title = {}, OnOk ok = {}, CanCancel cancel = CanCancel::No);
    // A question with Yes and No; Back answers No.
    static void ShowPopup(std::string content, OnYes yes, OnNo no, PopupTitle title = {});
    static void ShowPopupQuitGame();
    static void ShowPopupRateGame();
    // A message that rises and fades at `pos`; one shown while another there is still in view starts a line
    // below it, so that they never cover each other.
    static void ShowToast(std::string content, ToastPost pos);
    // Missing coins for gems (`coinNeed` is the exact deficit); ignored while the buy-coin popup shows.
    static void ShowBuyCoinPopup(int coinNeed, PopupAction onBuySuccess = {}, PopupAction onNotEnoughtGem = {},
                                 PopupAction onExit = {});

    // The stack, kept by the popups themselves: Enter returns the popup's place (1 at the bottom).
    static int Enter(PanelPopupBase* popup);
    static void Leave(PanelPopupBase* popup);
    static PanelPopupBase* top();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Renumber();
    // Where a new toast at `pos` starts: at its anchor, or a line below the lowest toast there still in view.
    float ToastStart(ToastPost pos, float anchorY, float line);
    static inline std::vector<engine::Handle<PanelPopupBase>> _stack;
    struct LiveToast {
        engine::Handle<engine::Text> text;
        ToastPost pos;
    };
    std::vector<LiveToast> _toasts;
};

}  // namespace GameScripts
