#include "game/session/AutoplayMenu.h"

#include <span>

#include "engine/input/Input.h"
#include "game/session/AutoplayTutorial.h"
#include "game/session/InterfaceControls.h"
#include "game/ui/menu/PanelOverlayTutorial.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/UIPanel.h"

namespace game {

namespace {
struct Step {
    const char* panel;
    const char* control;
};
// The consent first (it covers the rest), then the latest screen: the story, the start-of-run shop, the main
// panel, the first screen.
constexpr Step kSteps[] = {
    {"Consent", "btAcceptPrivacy"},
    {"LoadingStory", "LoadingStory/btSkip"},
    {"PanelStartGameShop", "PanelStartGameShop/btFight"},
    {"PanelMainMenu", "PanelMainMenu/btFight"},
    {"PanelIntroduce", "PanelIntroduce/btTouchToPlay"},
};

// The day's login bonus, when it shows over the menu: claimed, then closed. The offer of coins for gems that the
// tutorial's upgrade brings up: closed.
constexpr Step kOverTheMenu[] = {
    {"PanelDailyLoginBonus", "PanelDailyLoginBonus/btClaim"},
    {"PanelDailyLoginBonus", "PanelDailyLoginBonus/btExit"},
    {"PanelPopupBuyCoin", "PanelPopupBuyCoin/btExit"},
};

const char* Settled(std::span<const Step> steps) {
    for (const Step& s : steps)
        if (GameScripts::UIPanel::FindSettled(s.panel) && InterfaceControls::Find(s.control)) return s.control;
    return nullptr;
}
}  // namespace

const char* AutoplayMenu::NextControl() {
    if (const char* over = Settled(kOverTheMenu)) return over;
    if (GameScripts::PopupController::isShowing()) return nullptr;  // a message or question: leave it to the player
    if (GameScripts::PanelOverlayTutorial::Showing()) return kPointed;
    return Settled(kSteps);
}

std::optional<engine::Vec2> AutoplayMenu::PressPoint(const char* control) {
    return control == kPointed ? AutoplayTutorial::PointedAt() : InterfaceControls::PressPoint(control);
}

bool AutoplayMenu::BeforeFrame() {
    if (_touchAt) {
        engine::Input::InjectTouchEnd(kFinger, *_touchAt);
        _touchAt.reset();
    }
    const char* control = NextControl();
    if (!control) return false;
    if (_wait > 0) {
        --_wait;
        return true;
    }
    if (auto at = PressPoint(control)) {
        engine::Input::InjectTouchBegin(kFinger, *at);
        _touchAt = at;
        _wait = kTapGap;
    }
    return true;
}

}  // namespace game
