#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Instance.h"
#include "game/ui/menu/BasePanelUI.h"

namespace GameScripts {

class PanelOverlayTutorial;
class PanelUpgrade;

// Moves the main menu's one large layout between its screens: the main panel in the middle, the top area
// (settings and credits, and the introduction screen at start-up) above it, and the shop to its right. Its flags
// say which screen is showing; the panels read them before they answer the Back key. Screens out of view are
// switched off, so a wide screen never shows a neighbour at its edges.
class MainMenuUIController : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float kTopMenuY = -840;  // the container moves down to show the top area
    static constexpr float kShopX = -1279;    // and left to show the shop
    static constexpr float kTopMoveTime = 0.5f, kBackFromTopTime = 2, kShopMoveTime = 0.5f;

    static inline game::Instance<MainMenuUIController> instance;

    bool isMainMenuShowing = false;
    bool isShopShowing = false;
    bool isTopMenuShowing = false;
    bool isUpgradeMenuShowing = false;

    engine::Handle<engine::RectTransform> container;
    engine::Handle<engine::RectTransform> rtf_PanelAutoCenter;  // stays in view while the shop opens
    engine::Handle<BasePanelUI> pnlMainMenu, pnlShop, pnlTopMenu;
    engine::Handle<PanelUpgrade> pnlUpgrade;
    engine::Handle<PanelOverlayTutorial> pnlTutorial;

    // The menu's tutorial pointer: lifts `control` and points at it (after putting back what it held), or puts
    // back what it holds. Nothing happens without a menu.
    static void ShowTut(engine::Component* control, engine::Vec2 offset, int arrowDirect);
    static void CompleteTut();

    void MoveTopMenu(Callback cb = {});
    void MoveFromTopToMainMenu(Callback cb = {});
    void MoveToShop(Callback cb = {});
    void MoveFromShopToMainMenu(Callback cb = {});

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Move(engine::RectTransform* rt, engine::Vec2 to, float time, Callback done);
};

}  // namespace GameScripts
