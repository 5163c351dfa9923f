/*
 * Builds the shop screen and the start-of-run shop, filling the fields of the panel components
 * that run them. The shop has three tabs, each paired by position with a page: coin offers from
 * MenuSettings, free gems, and the free-coins list from PromotionLayout. The start shop offers
 * four bonus toggles with cost displays, a video button and a fight button. Offers, prices and the
 * video's coin amount are read from the settings while building.
 */
#include "game/ui/menu/ShopLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"
#include "game/core/Texts.h"
#include "game/ui/HudIcons.h"
#include "game/ui/menu/MenuSettings.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelShop.h"
#include "game/ui/menu/PanelStartGameShop.h"
#include "game/ui/menu/PromotionLayout.h"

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


// Gives a text the style's primary text colour and drops its outline, for a price that sits on a
// button.
void DarkText(engine::Text* t) {
    t->color = engine::UIStyle::Current().primaryText;
    t->outlineWidth = 0;
}

// A skip-ahead sign: two chevrons.
engine::VectorSprite SkipIcon() {
    // Each chevron is a solid triangle 0.3 of the width across: the first covers 0.2 to 0.5, the
    // second 0.52 to 0.82. The colour is multiplied by the tint, so fading or dimming the image
    // still works.
    return engine::VectorSprite::Icon([](engine::Canvas& canvas, const engine::Rect& r, Color tint) {
        const Color c = Color{0.55f, 0.85f, 1.f, 1} * tint;
        for (int i = 0; i < 2; ++i) {
            const float x = r.x + r.w * (0.2f + 0.32f * static_cast<float>(i));
            const Vec2 pts[3] = {{x, r.y + r.h * 0.2f}, {x + r.w * 0.3f, r.y + r.h * 0.5f}, {x, r.y + r.h * 0.8f}};
            canvas.FillPolygon(pts, c);
        }
    });
}

// Makes one offer card and adds its two texts to the shop's lists, while the caller adds the
// returned button to listBtExCoin. The three lists therefore share the offer's index, and adding
// to one without the others would pair a button with the wrong price.
engine::Button* Offer(Transform* page, const MenuSettings::GemToCoinExchange& offer, int i, PanelShop& shop) {
    // Offers 0 to 3 land at -315, -105, 105 and 315, which leaves 20 between cards 190 wide. The
    // fifth lies at 525, mostly beyond the page's right edge at 450.
    const float x = (static_cast<float>(i) - 1.5f) * 210.f;  // four across the page; more scroll in from the right
    engine::Image* card = UIFactory::CreatePanel(page, {190, 240}, "Offer" + std::to_string(i));
    W::Place(card, kMiddle, {x, 0});
    engine::Image* coin = UIFactory::CreateImage(&card->transform(), HudIcons::Coin(), Color::White(), {86, 86}, "Icon");
    coin->raycastTarget = false;
    W::Place(coin, kTop, {0, -64});
    engine::Text* receive = W::Label(&card->transform(), std::to_string(offer.coinReceive), Role::Hud, {180, 40}, kTop, {0, -130}, "txtCoins");
    engine::Button* buy = W::Button(&card->transform(), "btExCoin" + std::to_string(i), "", {160, 62}, kBottom, {0, 44});
    buy->transform().Find("Label")->gameObject()->SetActive(false);
    engine::Text* price = W::Amount(&buy->transform(), HudIcons::Gem(), "Price", kMiddle, {10, 0}, 120);
    price->text = std::to_string(offer.gemPay);
    DarkText(price);
    shop.listTextNumberCoinPurchase.emplace_back(receive);
    shop.listTextPricePurchaseCoin.emplace_back(price);
    return buy;
}

// The shared group keeps one tab on at a time.
engine::Toggle* Tab(Transform* parent, const char* name, const std::string& label, float x,
                    engine::ToggleGroup* group) {
    engine::Toggle* t = UIFactory::CreateToggle(parent, label, {220, 52}, name);
    W::Place(t, kTop, {x, -186});
    t->SetGroup(group);
    return t;
}

}  // namespace

PanelShop* ShopLayout::BuildShop(Transform* screen, engine::Button* addMoney) {
    auto* shop = screen->gameObject()->AddComponent<PanelShop>();
    shop->btBack = W::BackArrow(screen);
    // The balances stay in view along the top from the main panel (they do not slide with the screens).
    W::Label(screen, Texts::Get("shop.title"), Role::Title, {400, 60}, kTop, {0, -118}, "txtTitle");
    auto* group = screen->gameObject()->AddComponent<engine::ToggleGroup>();
    engine::Toggle* coins = Tab(screen, "tgTabCoins", Texts::Get("shop.coins"), -260, group);
    engine::Toggle* gems = Tab(screen, "tgTabFreeGems", Texts::Get("shop.free_gems"), 0, group);
    engine::Toggle* freeCoins = Tab(screen, "tgTabFreeCoins", Texts::Get("shop.tab_free_coins"), 260, group);
    // The order here must match arrGojTab below, as a tab and its page are related by position.
    shop->arrTgShopTab = {coins, gems, freeCoins};

    engine::ScrollView* coinPage = UIFactory::CreateScrollView(screen, {900, 300}, "PageCoins");
    W::Place(coinPage, kMiddle, {0, -70});
    coinPage->horizontal = true;
    coinPage->vertical = false;
    coinPage->snapToItems = true;
    const auto& offers = MenuSettings::Current().listGemToCoinExchange;
    for (size_t i = 0; i < offers.size(); ++i)
        shop->listBtExCoin.emplace_back(Offer(&coinPage->content()->transform(), offers[i], static_cast<int>(i), *shop));

    RectTransform* gemPage = UIFactory::CreateElement("PageFreeGems", screen, {600, 300});
    W::Place(gemPage, kMiddle, {0, -70});
    engine::Image* gem = UIFactory::CreateImage(&gemPage->transform(), HudIcons::Gem(), Color::White(), {120, 120}, "Icon");
    gem->raycastTarget = false;
    W::Place(gem, kMiddle, {0, 70});
    W::Label(&gemPage->transform(), Texts::Get("shop.free_gems_text"), Role::Body, {560, 40}, kMiddle,
             {0, -20}, "txtFree");
    shop->btWatchAds = W::Button(&gemPage->transform(), "btWatchAds", Texts::Get("shop.watch"), {240, 76},
                                 kMiddle, {0, -100});
    RectTransform* freeCoinPage = UIFactory::CreateElement("FreeCoinBox", screen, {900, 340});
    W::Place(freeCoinPage, kMiddle, {0, -80});
    // The returned component is not needed here, since it lives on the page object itself.
    PromotionLayout::BuildFreeCoins(&freeCoinPage->transform());
    shop->arrGojTab = {coinPage->gameObject(), gemPage->gameObject(), freeCoinPage->gameObject()};
    // Marks the first tab as chosen without telling listeners; which page is visible is not set
    // here.
    coins->SetIsOnWithoutNotify(true);

    shop->btAddMoney = addMoney;
    // The listener sits on a button that is not part of this screen, so it holds a handle and not
    // a pointer: once the shop has gone, a press does nothing. addMoney may be null, and then
    // there is simply no listener.
    engine::Handle<PanelShop> handle(shop);
    if (addMoney) addMoney->onClick.AddListener([handle] {
        if (handle) handle->Show();
    });
    return shop;
}

PanelStartGameShop* ShopLayout::BuildStartShop(Transform* canvas) {
    auto parts = W::Popup(canvas, "PanelStartGameShop", {860, 540});
    auto* shop = parts.root->AddComponent<PanelStartGameShop>();
    shop->m_cvg = parts.root->GetComponent<engine::CanvasGroup>();
    const MenuSettings& s = MenuSettings::Current();
    // The panel keeps its own copies of the price per item and the video's payout.
    shop->costPerItem = s.costPerItem;
    shop->coinWatchAds = s.coinWatchAds;
    Transform* box = &parts.box->transform();
    W::Label(box, Texts::Get("bonus.title"), Role::Title, {560, 60}, kTop, {0, -50}, "txtTitle");
    shop->btBack = W::CloseCross(box, "btBack");
    shop->txtCoin = W::Amount(box, HudIcons::Coin(), "Coins", kTopLeft, {110, -50});

    struct Item {
        StartBonusItemType type;
        const std::string& label;
        engine::VectorSprite icon;
    };
    const Item items[] = {{StartBonusItemType::Shield, Texts::Get("bonus.shield"), HudIcons::Shield()},
                          {StartBonusItemType::Magnet, Texts::Get("bonus.magnet"), HudIcons::Magnet()},
                          {StartBonusItemType::Health, Texts::Get("bonus.health"), HudIcons::Heart()},
                          {StartBonusItemType::SkipZone1, Texts::Get("bonus.skip_zone"), SkipIcon()}};
    // Fills a grid of two columns and two rows from left to right: Shield at (-190, 80), Magnet at
    // (190, 80), Health at (-190, -10) and SkipZone1 at (190, -10). The count of 4 has to follow
    // the length of items.
    for (int i = 0; i < 4; ++i) {
        const Item& item = items[i];
        const Vec2 at{(i % 2 == 0 ? -190.f : 190.f), (i < 2 ? 80.f : -10.f)};
        engine::Toggle* t = UIFactory::CreateToggle(box, item.label, {330, 64}, "tg" + std::string(EnumName(item.type)));
        // No group is set, so several bonuses can be on together.
        W::Place(t, kMiddle, at);
        engine::Image* icon = UIFactory::CreateImage(&t->transform(), item.icon, Color::White(), {54, 54}, "Icon");
        icon->raycastTarget = false;
        // Anchored to the toggle's right edge, so the icon stays there if the toggle's width
        // changes.
        W::Place(icon, {1, 0.5f}, {-30, 0});
        // The type is stored beside its toggle, so a toggle can be matched to its bonus without
        // relying on the grid order.
        shop->arrItemToggle.push_back({item.type, t});
    }
    W::Label(box, Texts::Get("bonus.each"), Role::Body, {120, 40}, kMiddle, {-300, -95}, "txtEach");
    shop->txtCostPerItem = W::Amount(box, HudIcons::Coin(), "CostPerItem", kMiddle, {-170, -95}, 150);
    W::Label(box, Texts::Get("bonus.total"), Role::Body, {120, 40}, kMiddle, {40, -95}, "txtTotal");
    shop->txtTotalCost = W::Amount(box, HudIcons::Coin(), "TotalCost", kMiddle, {180, -95}, 150);
    // The caption is formatted once, from the same setting that was copied into coinWatchAds, so
    // the promised and the stored amount agree.
    std::string video = Texts::Format("bonus.video", s.coinWatchAds);
    shop->btWatchAdsGetCoin = W::Button(box, "btWatchAdsGetCoin", video, {270, 76}, kBottom, {-190, 64}, Kind::Secondary);
    engine::Button* fight =
        W::Button(box, "btFight", Texts::Get("bonus.fight"), {270, 84}, kBottom, {190, 64});
    shop->btFight = fight;
    return shop;
}

}  // namespace GameScripts
