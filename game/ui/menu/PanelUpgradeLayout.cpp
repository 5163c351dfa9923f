/*
 * Builds the hero panel as a tree of UI objects and stores handles to its parts in a PanelUpgrade
 * component. Build creates the root and the component first, because the helpers write straight
 * into the component's fields. The rows, unlock and coming-soon pages occupy one and the same
 * area, so they replace each other in place. Last come the button placed on the main panel and the
 * callback through which the hero row calls OnShow.
 */
#include "game/ui/menu/PanelUpgradeLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"
#include "game/core/Texts.h"
#include "game/ui/HeroPortraits.h"
#include "game/ui/HudIcons.h"
#include "game/ui/menu/HeroFigure.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelChooseCharacter.h"
#include "game/ui/menu/PanelMainMenu.h"
#include "game/ui/menu/PanelUpgrade.h"

namespace GameScripts {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::UIFactory;
using engine::Vec2;
using W = MenuWidgets;
using namespace MenuAnchors;
using Role = UIFactory::TextRole;

namespace {

// Rows 1 and 2 show the hero's skill names.
const char* const kRowNames[PanelUpgrade::kRows] = {"upgrade.base_attack", nullptr, nullptr,
                                                    "upgrade.health"};
// Used only to name the row and button objects, such as "RowSkill1" and "btUpgradeSkill1". Runs
// parallel to kRowNames, so a change of row order has to be made in both tables.
const char* const kRowKeys[PanelUpgrade::kRows] = {"BaseAttack", "Skill1", "Skill2", "Health"};

// Returns the fill rather than the track, since the fill is the part whose shown fraction changes.
// A corner radius of half the height rounds the ends fully: 8 for the 16-high row bar.
engine::Image* Bar(Transform* parent, Vec2 size, Vec2 pos) {
    engine::Image* track = UIFactory::CreateImage(parent, engine::VectorSprite::Rounded(size.y / 2), Color{0, 0, 0, 0.45f}, size, "Bar");
    track->raycastTarget = false;
    W::Place(track, kLeft, pos, {0, 0.5f});
    engine::Image* fill = UIFactory::CreateImage(&track->transform(), engine::VectorSprite::Rounded(size.y / 2),
                                                 engine::UIStyle::Current().primary, {0, 0}, "Fill");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->raycastTarget = false;
    // The fill is created with zero size and gets its extent from the track here.
    fill->GetComponent<RectTransform>()->Stretch(2);
    return fill;
}

// Fills panel.rows[r] and reads both name tables with the same index, so r must lie within
// 0..kRows - 1; nothing checks it.
void BuildRow(PanelUpgrade& panel, Transform* page, int r) {
    PanelUpgrade::Row& row = panel.rows[static_cast<size_t>(r)];
    engine::Image* box = UIFactory::CreatePanel(page, {560, 92}, std::string("Row") + kRowKeys[r]);
    // Rows step down by 102 and are 92 high, which leaves a gap of 10: the offsets are -56, -158,
    // -260 and -362 for rows 0 to 3.
    W::Place(box, kTop, {0, -56 - 102.f * static_cast<float>(r)});
    Transform* t = &box->transform();
    // A null key marks a row whose name depends on the hero; it starts with empty text, and the
    // null never reaches Texts::Get.
    engine::Text* name =
        UIFactory::CreateText(t, kRowNames[r] ? Texts::Get(kRowNames[r]) : std::string(), Role::Button,
                              {230, 36}, engine::TextAnchor::MiddleLeft, "txtName");
    name->fontSize = 22;
    W::Place(name, kTopLeft, {20, -24}, {0, 0.5f});
    row.txtName = name;
    engine::Text* number = UIFactory::CreateText(t, "0", Role::Hud, {90, 36}, engine::TextAnchor::MiddleRight, "txtNumber");
    number->fontSize = 24;
    // The x of 340 is the right end of the progress bar, which starts at 20 and is 320 wide, so
    // the level number lines up with it.
    W::Place(number, kTopLeft, {340, -24}, {1, 0.5f});
    row.txtNumber = number;
    row.imgProgress = Bar(t, {320, 16}, {20, -20});
    engine::Button* up = W::Button(t, "btUpgrade" + std::string(kRowKeys[r]), "", {180, 64}, kRight, {-106, 0});
    // The button keeps a "Label" child even with an empty caption; it is switched off to leave the
    // room to the coin and price. The result of Find is used unchecked, so the child must exist
    // under exactly this name.
    up->transform().Find("Label")->gameObject()->SetActive(false);
    row.txtPrice = W::Amount(&up->transform(), HudIcons::Coin(), "Price", kMiddle, {8, 0}, 160);
    row.txtPrice->color = engine::UIStyle::Current().primaryText;
    row.txtPrice->outlineWidth = 0;
    row.txtPrice->fontSize = 24;
    row.btUpgrade = up;
    // Has the same anchor, offset and width as the upgrade button, so it takes the button's place
    // at the cap. Both are left active here, and the row keeps a handle to each so they can be
    // switched separately.
    engine::Text* max =
        W::Label(t, Texts::Get("upgrade.max"), Role::Title, {180, 50}, kRight, {-106, 0}, "gojMaxUpgrade");
    max->fontSize = 30;
    max->color = engine::UIStyle::Current().primary;
    row.gojMaxUpgrade = max->gameObject();
}

// The coin and gem buttons share one size and position, so the page has room for one of them at a
// time. Name, description and prices are created here without their values.
void BuildUnlockPage(PanelUpgrade& panel, Transform* page) {
    engine::Text* name = W::Label(page, "", Role::Title, {520, 60}, kTop, {0, -60}, "txtHeroName");
    panel.txtHeroName = name;
    engine::Text* d = UIFactory::CreateText(page, "", Role::Body, {520, 140}, engine::TextAnchor::MiddleCenter, "txtHeroDescription");
    W::Place(d, kTop, {0, -170});
    panel.txtHeroDescription = d;
    engine::Button* coin = W::Button(page, "btUnlockByCoin", "", {280, 84}, kTop, {0, -320});
    coin->transform().Find("Label")->gameObject()->SetActive(false);
    panel.txtUnlockPriceCoin = W::Amount(&coin->transform(), HudIcons::Coin(), "Price", kMiddle, {10, 0}, 200);
    panel.btUnlockByCoin = coin;
    engine::Button* gem = W::Button(page, "btUnlockByGem", "", {280, 84}, kTop, {0, -320});
    gem->transform().Find("Label")->gameObject()->SetActive(false);
    panel.txtUnlockPriceGem = W::Amount(&gem->transform(), HudIcons::Gem(), "Price", kMiddle, {10, 0}, 200);
    panel.btUnlockByGem = gem;
    // Reads both prices back through the panel's handles, so it must come after both assignments
    // above.
    for (engine::Text* t : {panel.txtUnlockPriceCoin.get(), panel.txtUnlockPriceGem.get()}) {
        t->color = engine::UIStyle::Current().primaryText;
        t->outlineWidth = 0;
    }
}

// The one place that sets the pages' size and position; a change here moves all three together.
RectTransform* UpgradePage(Transform* parent, const char* name) {
    RectTransform* rt = UIFactory::CreateElement(name, parent, {580, 420});
    W::Place(rt, kRight, {-310, -30});
    return rt;
}

// The index i is at once the PlayerName value and the slot in listTgChooseHero, so a tab's slot
// identifies its hero.
void BuildHeroTabs(PanelUpgrade& panel, Transform* root) {
    RectTransform* tabs = UIFactory::CreateElement("HeroTabs", root, {400, 76});
    W::Place(tabs, kBottomLeft, {230, 64});
    auto* group = tabs->gameObject()->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < kPlayerNameCount; ++i) {
        auto hero = static_cast<PlayerName>(i);
        engine::Image* tab = UIFactory::CreateImage(&tabs->transform(), HeroPortraits::Portrait(hero), Color::White(), {66, 66},
                                                    "tgTab" + std::string(EnumName(hero)));
        // Subtracting 2 centres a row of five: the offsets run -156, -78, 0, 78, 156, with 12
        // between tabs 66 wide. Another number of heroes needs another middle index.
        W::Place(tab, kMiddle, {(static_cast<float>(i) - 2.f) * 78.f, 0});
        auto* toggle = tab->gameObject()->AddComponent<engine::Toggle>();
        toggle->SetGroup(group);
        // The chosen hero's mark: a gold bar under his face.
        engine::Image* ring = UIFactory::CreateImage(&tab->transform(), engine::VectorSprite::Rounded(4),
                                                     engine::UIStyle::Current().primary, {52, 8}, "On");
        ring->raycastTarget = false;
        W::Place(ring, kBottom, {0, -8});
        toggle->graphic = ring;
        panel.listTgChooseHero[static_cast<size_t>(i)] = toggle;
    }
}

}  // namespace

// Both row and main must already exist: the panel keeps handles to the row and to main's canvas
// group, and the open button becomes a child of main.
void PanelUpgradeLayout::Build(PanelChooseCharacter& row, PanelMainMenu& main, Transform* canvas) {
    engine::GameObject* root = W::Screen(canvas, "PanelUpgrade", true);
    // Opaque: the balances along the top of the main panel stay in view otherwise.
    root->transform().Find("Veil")->gameObject()->GetComponent<engine::Image>()->color = {0.06f, 0.05f, 0.11f, 0.98f};
    auto* panel = root->AddComponent<PanelUpgrade>();
    panel->m_cvg = root->GetComponent<engine::CanvasGroup>();
    panel->cvgMainMenu = main.cvg;
    panel->pnlChooseHero = &row;
    RectTransform* safe = UIFactory::CreateElement("Safe", &root->transform(), {0, 0});
    safe->Stretch();
    Transform* s = &safe->transform();
    panel->btBack = W::BackArrow(s);
    // The figures all stand on the same spot, one per hero, and are stored by PlayerName value.
    for (int i = 0; i < kPlayerNameCount; ++i) {
        RectTransform* figure = UIFactory::CreateElement("Showcase" + std::string(EnumName(static_cast<PlayerName>(i))), s,
                                                         {300, 380});
        W::Place(figure, kLeft, {200, 30});
        panel->listHeroImg[static_cast<size_t>(i)] = HeroFigure::Add(figure->gameObject(), static_cast<PlayerName>(i));
    }
    panel->txtCoin = W::Amount(s, HudIcons::Coin(), "Coins", kTopLeft, {200, -48});
    panel->txtGem = W::Amount(s, HudIcons::Gem(), "Gems", kTopLeft, {390, -48}, 140);
    BuildHeroTabs(*panel, s);

    RectTransform* upgrade = UpgradePage(s, "PanelUpgradeRows");
    for (int r = 0; r < PanelUpgrade::kRows; ++r) BuildRow(*panel, &upgrade->transform(), r);
    panel->gojPnlUpgrade = upgrade->gameObject();
    RectTransform* unlock = UpgradePage(s, "PanelUnlock");
    // Created before the page's texts and buttons so that, as the earlier sibling, it is drawn
    // behind them.
    UIFactory::CreatePanel(&unlock->transform(), {0, 0}, "Frame")->GetComponent<RectTransform>()->Stretch();
    BuildUnlockPage(*panel, &unlock->transform());
    panel->gojPnlUnlock = unlock->gameObject();
    RectTransform* soon = UpgradePage(s, "PanelCommingSoon");
    W::Label(&soon->transform(), Texts::Get("menu.coming_soon"), Role::Title, {520, 60}, kMiddle, {0, 0},
             "txtSoon");
    panel->gojPnlCommingSoon = soon->gameObject();
    // Of the three pages, this is the one switched off during the build.
    soon->gameObject()->SetActive(false);

    // A child of the main panel, not of this panel's root, so hiding the root does not hide the
    // button that opens it.
    panel->btOpen = W::Button(&main.transform(), "btOpen", Texts::Get("upgrade.heroes"), {220, 80},
                              kBottomLeft, {150, 70}, UIFactory::ButtonKind::Secondary);
    // The callback holds a handle instead of the raw pointer, because the row may outlive the
    // panel; once the panel is destroyed, the call does nothing.
    engine::Handle<PanelUpgrade> handle(panel);
    row.openUpgrade = [handle] {
        if (handle) handle->OnShow();
    };
}

}  // namespace GameScripts
