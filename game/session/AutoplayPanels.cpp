#include "game/session/AutoplayPanels.h"

#include "engine/input/Input.h"
#include "engine/platform/Adverts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/session/InterfaceControls.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/ui/ingame/PanelGameOver.h"
#include "game/ui/ingame/PanelReborn.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/UIPanel.h"

namespace game {

using GameScripts::UIPanel;

bool AutoplayPanels::Press(const std::string& control) {
    auto at = InterfaceControls::PressPoint(control);
    if (!at) return false;
    engine::Input::InjectTouchBegin(kFinger, *at);
    _touchAt = *at;
    _touching = true;
    _nextPress = _frame + kPressGap;
    return true;
}

namespace {
// A death panel of the run's display once it has settled on screen. Looked up through the display rather than
// among every panel of the world: this runs each frame.
template <typename Panel>
Panel* Settled(const engine::Handle<Panel>& panel) {
    Panel* p = panel.get();
    return p && p->isSettled() && !p->destroyRequested() ? p : nullptr;
}
}  // namespace

bool AutoplayPanels::BeforeFrame() {
    ++_frame;
    if (_touching) {
        engine::Input::InjectTouchEnd(kFinger, _touchAt);  // lifted where it went down: a press
        _touching = false;
    }
    const auto* ui = GameScripts::GamePlayUIController::instance.get();
    GameScripts::PanelReborn* reborn = ui ? Settled(ui->pnlReborn) : nullptr;
    bool gameOver = ui && Settled(ui->pnlGameOver);
    if (!reborn && !gameOver) {
        _chestTried = false;  // the next game over has its own chest
        return false;
    }
    if (_frame < _nextPress) return true;
    // A message over the panel (no video, not enough money): its OK first.
    if (GameScripts::PopupController::isShowing()) {
        Press("btOk") || Press("btNo") || Press("btExit");
        return true;
    }
    if (UIPanel::FindSettled("PanelTryCharacter")) {
        Press("btNotNow");
        return true;
    }
    if (reborn) OnReborn(*reborn);
    else OnGameOver();
    return true;
}

void AutoplayPanels::OnReborn(const GameScripts::PanelReborn& panel) {
    using PPM = GameScripts::PlayerPrefManager;
    if (panel.isPauseCountDow()) return;
    if (PPM::numberSoul() >= panel.rebornSoulPrice() && Press("btRebornSoul")) return;
    if (PPM::GetCoin() >= panel.rebornCoinPrice() && Press("btRebornCoin")) return;
    if (!_videoTried && engine::Adverts::IsRewardedAvailable() && Press("btRebornWatchAds")) {
        _videoTried = true;
        return;
    }
    // Nothing to pay with: the countdown runs out on its own.
}

void AutoplayPanels::OnGameOver() {
    _videoTried = false;
    if (!_chestTried) {
        _chestTried = true;
        if (engine::Adverts::IsRewardedAvailable() && Press("btWatchAds")) return;
    }
    ++_gameOvers;
    Press(_gameOvers % 2 == 1 ? "btRestart" : "btExit");
}

}  // namespace game
