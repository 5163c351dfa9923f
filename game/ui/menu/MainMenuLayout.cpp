/*
 * Puts together the whole main menu on one canvas and returns its controller. The screens sit side
 * by side in a container that the controller slides, so their offsets here must mirror the
 * positions it moves to. Overlays such as the start shop, the tutorial and the consent hang from
 * the canvas root instead and stay put while the container moves. Build order matters twice over:
 * later siblings cover earlier ones, and some builders need parts that earlier ones have made.
 */
#include "game/ui/menu/MainMenuLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Texts.h"
#include "game/services/DataManager.h"
#include "game/ui/HudIcons.h"
#include "game/ui/menu/DailyRewardsLayout.h"
#include "game/ui/menu/HeroRowLayout.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelDailyLoginBonus.h"
#include "game/ui/menu/PanelMainMenu.h"
#include "game/ui/menu/PanelOverlayTutorial.h"
#include "game/ui/menu/PanelShop.h"
#include "game/ui/menu/PanelStartGameShop.h"
#include "game/ui/menu/PanelTopMenu.h"
#include "game/ui/menu/PanelUpgrade.h"
#include "game/ui/menu/PromotionLayout.h"
#include "game/ui/menu/ShopLayout.h"
#include "game/ui/menu/TopAreaLayout.h"
#include "game/ui/menu/testGdpr.h"

namespace GameScripts {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::UIFactory;
using engine::Vec2;
using W = MenuWidgets;
using namespace MenuAnchors;
using Role = UIFactory::TextRole;
using Kind = UIFactory::ButtonKind;

namespace {


// A dusk sky behind every screen, drawn across the whole screen.
void Backdrop(Transform* canvas) {
    auto sky = engine::VectorSprite::Icon([](engine::Canvas& c, const engine::Rect& r, Color tint) {
        c.FillGradientRect(r, Color{0.10f, 0.07f, 0.20f, 1} * tint, Color{0.55f, 0.26f, 0.22f, 1} * tint);
        // The dark ground covers the lowest 22 percent: in a rectangle 1000 high it starts 780
        // down and is 1000 - 780 = 220 high.
        const float ground = r.y + r.h * 0.78f;
        c.FillRect({r.x, ground, r.w, r.h - (ground - r.y)}, Color{0.07f, 0.05f, 0.10f, 1} * tint);
    });
    engine::Image* image = UIFactory::CreateImage(canvas, sky, Color::White(), {0, 0}, "Backdrop");
    image->raycastTarget = false;
    auto* rt = image->GetComponent<RectTransform>();
    rt->Stretch();
    // Lets the sky run to the screen's real edges, while the other screens stay within the safe
    // area.
    rt->ignoreSafeArea = true;
}

// A screen of the container, `offset` reference pixels from the middle one.
RectTransform* ContainerScreen(Transform* container, const std::string& name, Vec2 offset) {
    RectTransform* rt = UIFactory::CreateElement(name, container, {0, 0});
    // Stretched to the container's size first and shifted afterwards, so the offset moves a
    // full-size screen without resizing it.
    rt->Stretch();
    rt->anchoredPosition = offset;
    return rt;
}

// Rows step down by 72 and buttons are 60 high, which leaves gaps of 12. Row 0 is placed at -36
// and row 3 at -36 - 216 = -252.
engine::Button* SideButton(Transform* parent, const char* name, const std::string& label, int row) {
    return W::Button(parent, name, label, {270, 60}, kTopRight, {-135, -36 - 72.f * static_cast<float>(row)},
                     Kind::Secondary);
}

void BuildSideMenu(PanelMainMenu& panel, Transform* root) {
    engine::Toggle* toggle = UIFactory::CreateToggle(root, Texts::Get("menu.menu"), {150, 56}, "tgMenu");
    W::Place(toggle, kTopRight, {-115, -48});
    panel.tgMenu = toggle;
    RectTransform* side = UIFactory::CreateElement("SideMenu", root, {300, 312});
    // The pivot is the top right corner, so the menu hangs down and to the left from that point.
    W::Place(side, kTopRight, {-40, -90}, {1, 1});
    UIFactory::CreatePanel(&side->transform(), {0, 0}, "Frame")->GetComponent<RectTransform>()->Stretch();
    panel.sideMenu = side;
    panel.btSetting = SideButton(&side->transform(), "btSetting", Texts::Get("menu.settings"), 0);
    panel.btAchievement = SideButton(&side->transform(), "btAchievement", Texts::Get("menu.awards"), 1);
    panel.btLeaderboard = SideButton(&side->transform(), "btLeaderboard", Texts::Get("menu.leaderboard"), 2);
    panel.btCredit = SideButton(&side->transform(), "btCredit", Texts::Get("menu.credits"), 3);
}

// The balances along the top; they stay in view while the shop slides in.
engine::Button* BuildBalances(PanelMainMenu& panel, Transform* autoCenter) {
    // The bar belongs to AutoCenter and not to the main screen, because the controller moves
    // AutoCenter against the container during a shop slide.
    RectTransform* bar = UIFactory::CreateElement("Balances", autoCenter, {560, 60});
    W::Place(bar, kTop, {0, -46});
    UIFactory::CreatePanel(&bar->transform(), {0, 0}, "Frame")->GetComponent<RectTransform>()->Stretch();
    // The amounts and the add button are anchored to the bar's left middle, so their x values
    // count from its left edge. The add button at 375 sits between the gems at 270 and the souls
    // at 470.
    panel.txtCoin = W::Amount(&bar->transform(), HudIcons::Coin(), "Coins", {0, 0.5f}, {100, 0});
    panel.txtGem = W::Amount(&bar->transform(), HudIcons::Gem(), "Gems", {0, 0.5f}, {270, 0}, 130);
    panel.txtSoulNumber = W::Amount(&bar->transform(), HudIcons::Soul(), "Souls", {0, 0.5f}, {470, 0}, 110);
    engine::Button* add = W::Button(&bar->transform(), "btAddMoney", "+", {52, 52}, {0, 0.5f}, {375, 0});
    return add;
}

// Fills the main panel's references except those that depend on other screens, such as pnlTopMenu,
// which Build sets later. The add-money button comes back through `addMoney`, because the shop,
// built afterwards, needs it.
PanelMainMenu* BuildMainPanel(Transform* screen, Transform* autoCenter, engine::Button*& addMoney) {
    engine::GameObject* go = screen->gameObject();
    go->SetName("PanelMainMenu");
    auto* panel = go->AddComponent<PanelMainMenu>();
    // The group sits on the screen object itself, so it covers the screen's children but not the
    // balances, which have another parent.
    panel->cvg = go->AddComponent<engine::CanvasGroup>();
    panel->btBack = W::BackArrow(screen);
    addMoney = BuildBalances(*panel, autoCenter);
    W::Label(screen, Texts::Get("menu.choose_hero"), Role::Title, {700, 56}, kTop, {0, -126}, "txtChoose")
        ->fontSize = 34;
    engine::Button* fight =
        W::Button(screen, "btFight", Texts::Get("menu.fight"), {260, 92}, kBottomRight, {-160, 70});
    fight->transform().Find("Label")->gameObject()->GetComponent<engine::Text>()->fontSize = 40;
    panel->btFight = fight;
    BuildSideMenu(*panel, screen);
    PromotionLayout::BuildStrip(screen);
    return panel;
}

// The advert consent over everything but the popups; it shows until the player accepts, once per device, and the
// day's login bonus waits for it.
testGdpr* BuildConsent(Transform* canvas) {
    // The component lives on a holder around the popup, while Gdpr points to the popup's root. The
    // two are separate objects, so the popup can be hidden without switching off the component.
    RectTransform* holder = UIFactory::CreateElement("Consent", canvas, {0, 0});
    holder->Stretch();
    auto* consent = holder->gameObject()->AddComponent<testGdpr>();
    auto parts = W::Popup(&holder->transform(), "Gdpr", {760, 420});
    Transform* box = &parts.box->transform();
    W::Label(box, Texts::Get("consent.title"), Role::Title, {560, 60}, kTop, {0, -52}, "txtTitle");
    engine::Text* text =
        W::Label(box, Texts::Get("consent.text"), Role::Body, {640, 150}, kMiddle, {0, 20}, "txtContent");
    text->fontSize = 26;
    consent->btAcceptPrivacy =
        W::Button(box, "btAcceptPrivacy", Texts::Get("consent.accept"), {260, 80}, kBottom, {0, 70});
    consent->Gdpr = parts.root;
    return consent;
}

}  // namespace

MainMenuUIController* MainMenuLayout::Build() {
    engine::World& world = engine::World::Get();
    DataManager::RefreshCachedAds();  // before the promotion panels read it
    world.BeginHold();  // everything wakes once the references are in place
    engine::GameObject* canvas = UIFactory::CreateCanvas("MainMenu", 0);
    Transform* root = &canvas->transform();
    Backdrop(root);
    auto* menu = canvas->AddComponent<MainMenuUIController>();
    RectTransform* container = UIFactory::CreateElement("Container", root, {0, 0});
    container->Stretch();
    menu->container = container;
    Transform* c = &container->transform();

    RectTransform* main = ContainerScreen(c, "PanelMainMenu", {0, 0});
    // A screen's offset is the negative of the container position that shows it: at -kTopMenuY it
    // comes to 0 once the container stands at kTopMenuY. The shop does the same sideways with
    // kShopX.
    RectTransform* top = ContainerScreen(c, "PanelTopMenu", {0, -MainMenuUIController::kTopMenuY});
    RectTransform* shop = ContainerScreen(c, "PanelShop", {-MainMenuUIController::kShopX, 0});
    // Created after the three screens, so the balances are drawn over them, including the shop.
    RectTransform* autoCenter = ContainerScreen(c, "AutoCenter", {0, 0});
    menu->rtf_PanelAutoCenter = autoCenter;

    engine::Button* addMoney = nullptr;
    // Has to run before the shop and the hero row are built: it supplies addMoney for the one and
    // btFight for the other.
    PanelMainMenu* panel = BuildMainPanel(&main->transform(), &autoCenter->transform(), addMoney);
    menu->pnlMainMenu = panel;
    PanelTopMenu* topMenu = TopAreaLayout::Build(&top->transform());
    menu->pnlTopMenu = topMenu;
    panel->pnlTopMenu = topMenu;
    menu->pnlShop = ShopLayout::BuildShop(&shop->transform(), addMoney);
    HeroRowLayout::Build(*panel, &main->transform(), root);
    panel->sideMenu->transform().SetAsLastSibling();  // folds out over the hero row
    panel->pnlStartGameShop = ShopLayout::BuildStartShop(root);
    // The upgrade panel is created inside HeroRowLayout::Build, under this canvas, so the search
    // must follow that call. Passing true includes inactive objects, which finds the panel even if
    // it was built hidden.
    menu->pnlUpgrade = canvas->GetComponentInChildren<PanelUpgrade>(true);
    // The pointer lifts controls of every screen above them; the consent stays above it.
    menu->pnlTutorial = PanelOverlayTutorial::Build(root);
    testGdpr* consent = BuildConsent(root);
    PanelDailyLoginBonus* login = DailyRewardsLayout::Build(&main->transform()).login;
    // Set while the world is still held, so the login panel already knows to wait when it wakes.
    login->waitsForCue = true;
    // A handle rather than a raw pointer, since the listener may fire after the login panel is
    // gone.
    engine::Handle<PanelDailyLoginBonus> waiting(login);
    consent->onClear.AddListener([waiting] {
        if (waiting) waiting->ShowWhenClear();
    });
    // At start-up the top area (with the introduction screen) is in view, unless a run has been played.
    container->anchoredPosition = {0, MainMenuUIController::kTopMenuY};
    // The menu does not open on the shop, so its screen starts switched off.
    shop->gameObject()->SetActive(false);
    // From here the components wake with their references in place; nothing above may count on an
    // Awake having run.
    world.EndHold();
    return menu;
}

}  // namespace GameScripts
