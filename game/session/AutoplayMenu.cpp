#include "game/session/AutoplayMenu.h"

#include <span>

#include "engine/input/Input.h"
#include "game/session/InterfaceControls.h"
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

// The day's login bonus, when it shows over the menu: claimed, then closed.
constexpr Step kLoginBonus[] = {
    {"PanelDailyLoginBonus", "PanelDailyLoginBonus/btClaim"},
    {"PanelDailyLoginBonus", "PanelDailyLoginBonus/btExit"},
};

const char* Settled(std::span<const Step> steps) {
    for (const Step& s : steps)
        if (GameScripts::UIPanel::FindSettled(s.panel) && InterfaceControls::Find(s.control)) return s.control;
    return nullptr;
}
}  // namespace

const char* AutoplayMenu::NextControl() {
    if (const char* login = Settled(kLoginBonus)) return login;
    if (GameScripts::PopupController::isShowing()) return nullptr;  // a message or question: leave it to the player
    return Settled(kSteps);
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
    if (auto at = InterfaceControls::PressPoint(control)) {
        engine::Input::InjectTouchBegin(kFinger, *at);
        _touchAt = at;
        _wait = kTapGap;
    }
    return true;
}

}  // namespace game
