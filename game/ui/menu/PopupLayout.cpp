/*
 * Builds the popup canvas in code and gives its controller the finished pieces. Build makes the
 * canvas and controller first, then three popups, which it switches off, and last a toast layer
 * with its anchor points and text pool. The popup builders share one pattern: a sliding popup
 * yields its box, widgets go into the box, and those the popup needs later are kept in its fields.
 * Show and hide times are read from MenuSettings once, at build time.
 */
#include "game/ui/menu/PopupLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"
#include "game/core/Texts.h"
#include "game/ui/HudIcons.h"
#include "game/ui/menu/MenuSettings.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelDefaultPopup.h"
#include "game/ui/menu/PanelPopupBuyCoin.h"
#include "game/ui/menu/PanelPopupRateGame.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

using engine::RectTransform;
using engine::Transform;
using engine::UIFactory;
using engine::Vec2;
using W = MenuWidgets;
using namespace MenuAnchors;
using Role = UIFactory::TextRole;
using Kind = UIFactory::ButtonKind;

namespace {


// A star is concave, so it is filled as a fan of ten triangles around its centre. points[0] is the
// centre; the ten rim points alternate between outer and inner radius, 36 degrees apart, starting
// straight up.
engine::VectorSprite Star() {
    return engine::VectorSprite::Icon([](engine::Canvas& canvas, const engine::Rect& r, engine::Color tint) {
        // The centre sits below the middle because an upright star reaches less far down than up:
        // in an 80 by 80 rect it lies at 42.4, the top tip at 4 and the lower tips near 73.5.
        const Vec2 c{r.x + r.w / 2, r.y + r.h * 0.53f};
        const float outer = r.w * 0.48f, inner = outer * 0.45f;
        Vec2 points[11];
        int triangles[30];
        points[0] = c;
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
            const float radius = i % 2 == 0 ? outer : inner;
            points[i + 1] = c + Vec2{std::cos(a) * radius, std::sin(a) * radius};
            triangles[i * 3] = 0;
            triangles[i * 3 + 1] = i + 1;
            // The rim index wraps to close the star: i = 8 gives 10, i = 9 gives 1. Without the
            // modulo the last triangle would name point 11, past the end of the array.
            triangles[i * 3 + 2] = (i + 1) % 10 + 1;
        }
        canvas.FillPolygon(points, tint, triangles);
    });
}

// Title and content start empty, to be filled per message. OK spans -110 to 110 while Yes ends at
// -30 and No starts at 30, so OK and the Yes/No pair are alternatives that cannot share the row.
PanelDefaultPopup* BuildDefault(Transform* canvas) {
    Transform* box = nullptr;
    auto* popup = W::SlidingPopup<PanelDefaultPopup>(canvas, "PanelDefaultPopup", {760, 420}, box);
    popup->txtTitle = W::Label(box, "", Role::Title, {600, 60}, kTop, {0, -52}, "txtTitle");
    engine::Text* content = W::Label(box, "", Role::Body, {640, 180}, kMiddle, {0, 16}, "txtContent");
    content->fontSize = 28;
    popup->txtContent = content;
    popup->btOk = W::Button(box, "btOk", Texts::Get("popup.ok"), {220, 76}, kBottom, {0, 70});
    popup->btYes = W::Button(box, "btYes", Texts::Get("popup.yes"), {220, 76}, kBottom, {-140, 70});
    popup->btNo =
        W::Button(box, "btNo", Texts::Get("popup.no"), {220, 76}, kBottom, {140, 70}, Kind::Secondary);
    popup->btExit = W::CloseCross(box);
    const MenuSettings& s = MenuSettings::Current();
    popup->showTime = s.defaultPopupShowTime;
    popup->hideTime = s.defaultPopupHideTime;
    return popup;
}

PanelPopupBuyCoin* BuildBuyCoin(Transform* canvas) {
    Transform* box = nullptr;
    auto* popup = W::SlidingPopup<PanelPopupBuyCoin>(canvas, "PanelPopupBuyCoin", {640, 420}, box);
    W::Label(box, Texts::Get("shop.buy_coin"), Role::Title, {520, 60}, kTop, {0, -52}, "txtTitle");
    W::Label(box, Texts::Get("buycoin.text"), Role::Body, {560, 40}, kTop, {0, -118}, "txtContent");
    popup->txtNumberCoin = W::Amount(box, HudIcons::Coin(), "Coins", kMiddle, {0, 10}, 200);
    engine::Button* buy = W::Button(box, "btBuyCoin", "", {260, 80}, kBottom, {0, 72});
    // The button's own label gives way to a gem amount placed inside the button, in the style's
    // primary text colour and without an outline.
    buy->transform().Find("Label")->gameObject()->SetActive(false);
    popup->txtNumberGem = W::Amount(&buy->transform(), HudIcons::Gem(), "Gems", kMiddle, {10, 0}, 150);
    popup->txtNumberGem->color = engine::UIStyle::Current().primaryText;
    popup->txtNumberGem->outlineWidth = 0;
    popup->btBuyCoin = buy;
    popup->btExit = W::CloseCross(box);
    const MenuSettings& s = MenuSettings::Current();
    popup->showTime = s.buyCoinShowTime;
    popup->hideTime = s.buyCoinHideTime;
    return popup;
}

PanelPopupRateGame* BuildRate(Transform* canvas) {
    Transform* box = nullptr;
    auto* popup = W::SlidingPopup<PanelPopupRateGame>(canvas, "PanelPopupRateGame", {720, 440}, box);
    W::Label(box, Texts::Get("rate.title"), Role::Title, {520, 60}, kTop, {0, -52}, "txtTitle");
    W::Label(box, Texts::Get("rate.text"), Role::Body, {600, 40}, kTop, {0, -112}, "txtContent");
    // Both lists use the same index, so a button leads to its picture; the object names count from
    // 1. Five stars land at -192, -96, 0, 96 and 192: the 2 in the formula centres a row of five,
    // and another kStars needs another offset.
    for (int i = 0; i < PanelPopupRateGame::kStars; ++i) {
        const float x = (static_cast<float>(i) - 2.f) * 96.f;
        engine::Image* star = UIFactory::CreateImage(box, Star(), PanelPopupRateGame::kStarOff, {80, 80},
                                                     "btStar" + std::to_string(i + 1));
        W::Place(star, kMiddle, {x, 10});
        auto* button = star->gameObject()->AddComponent<engine::Button>();
        popup->listBtRateStar[static_cast<size_t>(i)] = button;
        popup->listImgStar[static_cast<size_t>(i)] = star;
    }
    popup->btLater =
        W::Button(box, "btLater", Texts::Get("rate.later"), {220, 76}, kBottom, {-130, 70}, Kind::Secondary);
    popup->btOk = W::Button(box, "btOk", Texts::Get("popup.ok"), {220, 76}, kBottom, {130, 70});
    popup->btExit = W::CloseCross(box);
    const MenuSettings& s = MenuSettings::Current();
    popup->showTime = s.rateShowTime;
    popup->hideTime = s.rateHideTime;
    popup->feedbackAddress = s.feedbackAddress;
    return popup;
}

RectTransform* ToastAnchor(Transform* layer, const char* name, Vec2 anchor, float y) {
    RectTransform* rt = UIFactory::CreateElement(name, layer, {0, 0});
    return W::Place(rt, anchor, {0, y});
}

void BuildToasts(PopupController& c, Transform* canvas) {
    RectTransform* layer = UIFactory::CreateElement("Toasts", canvas, {0, 0});
    // Stretched over the canvas so that the anchors below measure from the screen's edges and not
    // from a zero-sized parent.
    layer->Stretch();
    c.topPos = ToastAnchor(&layer->transform(), "topPos", kTop, -150);
    c.centerPos = ToastAnchor(&layer->transform(), "centerPos", kMiddle, 0);
    c.bottomPos = ToastAnchor(&layer->transform(), "bottomPos", kBottom, 150);
    c.textPooling.preloadAmount = 4;
    // The pool makes its texts through this builder, which takes the parent and returns the new
    // object. The amount and the template have to be set before Init.
    c.textPooling.m_template = engine::Template(
        "UI/Toast", std::make_shared<const engine::Template::Builder>([](Transform* parent) {
            engine::Text* t = UIFactory::CreateText(parent, "", Role::Hud, {1100, 56}, engine::TextAnchor::MiddleCenter, "Toast");
            t->fontSize = 32;
            return t->gameObject();
        }));
    c.textPooling.Init(layer->gameObject());
}

}  // namespace

PopupController* PopupLayout::Build() {
    engine::World& world = engine::World::Get();
    world.BeginHold();  // everything wakes once the references are in place
    engine::GameObject* canvas = UIFactory::CreateCanvas("PopupController", PopupController::kSortOrder);
    auto* controller = canvas->AddComponent<PopupController>();
    Transform* root = &canvas->transform();
    controller->defaultPopup = BuildDefault(root);
    controller->buyCoinPopup = BuildBuyCoin(root);
    controller->rateGamePopup = BuildRate(root);
    // Switched off while the hold still lasts, so none of the three is active when it ends.
    for (engine::GameObject* popup : {controller->defaultPopup->gameObject(), controller->buyCoinPopup->gameObject(),
                                      controller->rateGamePopup->gameObject()})
        popup->SetActive(false);
    // Built after the popups so that the layer comes later among the canvas's children and draws
    // over them.
    BuildToasts(*controller, root);
    world.EndHold();
    return controller;
}

}  // namespace GameScripts
