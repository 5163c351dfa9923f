#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/GameState.h"
#include "game/core/Instance.h"
#include "game/core/Subscription.h"
#include "game/run/GameController.h"
#include "game/ui/ingame/PanelGameOver.h"
#include "game/ui/ingame/PanelGamePlay.h"
#include "game/ui/ingame/PanelPause.h"
#include "game/ui/ingame/PanelReborn.h"
#include "game/ui/ingame/UIQuestInfo.h"
#include "game/ui/menu/PanelOverlayTutorial.h"

namespace GameScripts {

// The one owner of the in-run interface, made in the run's entry scene and kept across stage loads until the
// run is left; a later copy destroys itself at once. The run library sits below the interface, so the run's
// turns reach the display through the bus: the hero's death hides it, his rebirth shows it, a restart resets
// it. When the run controller it served is gone, the interface goes with it.
class GamePlayUIController : public engine::Component {
public:
    static constexpr int kSortOrder = 10;

    static inline game::Instance<GamePlayUIController> instance;

    engine::Handle<PanelGamePlay> pnlGamePlay;
    engine::Handle<PanelPause> pnlPause;
    engine::Handle<UIQuestInfo> questInfo;
    engine::Handle<PanelReborn> pnlReborn;
    engine::Handle<PanelGameOver> pnlGameOver;
    engine::Handle<PanelOverlayTutorial> pnlTutorial;  // the tutorial's pointer, over everything of the run

    // Builds the interface (canvas, display, quest ticker, rebirth, game over, pause) for the playing hero, or
    // returns the live one.
    static GamePlayUIController* Create();

    // Shows the display, resets it and the quest ticker.
    void ResetValue();
    // Clears `instance` and destroys the controller with its panels.
    void DestroyObject();
    void ShowPause();
    // The run controller this interface served has gone.
    bool runEnded() const;

    void OnGameStateChange(GameState state);
    // The run's death has waited its 2 s: the rebirth offer or the game over.
    void ShowDeathPanel(DeathPanel panel);

    void Awake() override;
    void Start() override { WatchRun(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void WatchRun();
    void Listen(bool on);

    engine::Handle<GameController> m_Run;
    bool _sawRun = false;
    CustomMessage::Subscription _onGameStateChange;
};

}  // namespace GameScripts
