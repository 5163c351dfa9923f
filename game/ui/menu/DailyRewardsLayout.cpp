/*
 * Builds the objects of the login bonus and the daily gift and hands their parts to the two
 * controllers. Build makes a separate canvas, then the gift button, whose controller
 * BuildGiftPanel goes on to fill, and last the login popup. The login row, the reward ranges and
 * the gift delay are copied from DailyRewardsData at build time, so later content does not reach
 * what is already built. List order carries meaning: a chest's position is its day or its button
 * index.
 */
#include "game/ui/menu/DailyRewardsLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Texts.h"
#include "game/ui/menu/DailyGiftController.h"
#include "game/ui/menu/DailyRewardsData.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelDailyLoginBonus.h"
#include "game/ui/menu/RewardIcons.h"

namespace GameScripts {

using engine::RectTransform;
using engine::Transform;
using engine::UIFactory;
using engine::Vec2;
using W = MenuWidgets;
using namespace MenuAnchors;
using Role = UIFactory::TextRole;

namespace {

// Between the menu (0) and the message popups and toasts, which must show over these.
constexpr int kSortOrder = 50;
constexpr Vec2 kChestCell{112, 170}, kChestIcon{92, 92};
constexpr float kChestGap = 8;

engine::Image* Picture(Transform* parent, engine::VectorSprite sprite, Vec2 size, Vec2 pos, const char* name) {
    engine::Image* image = UIFactory::CreateImage(parent, sprite, engine::Color::White(), size, name);
    // Some pictures lie on top of buttons, so they must not take the press meant for what is
    // below.
    image->raycastTarget = false;
    W::Place(image, kMiddle, pos);
    return image;
}

void BuildLoginChest(PanelDailyLoginBonus& panel, Transform* row, size_t day, size_t days) {
    const auto& chest = DailyRewardsData::Get().loginChests[day];
    // The row is centred on x = 0, with no gap after the last cell. Seven days take 7 * 120 - 8 =
    // 832, which puts day 0 at -416 + 56 = -360, day 3 at 0 and day 6 at 360.
    const float width = static_cast<float>(days) * (kChestCell.x + kChestGap) - kChestGap;
    const float x = -width / 2 + kChestCell.x / 2 + static_cast<float>(day) * (kChestCell.x + kChestGap);
    engine::Image* cell = UIFactory::CreatePanel(row, kChestCell, "Day" + std::to_string(day + 1));
    W::Place(cell, kMiddle, {x, 0});
    Transform* t = &cell->transform();
    // Days count from 0 in the list and from 1 on screen.
    W::Label(t, Texts::Format("login.day", day + 1), Role::Body, {kChestCell.x, 30}, kTop, {0, -20}, "txtDay")
        ->fontSize = 20;
    PanelDailyLoginBonus::ChestReward reward;
    reward.chest = Picture(t, RewardIcons::Chest(), kChestIcon, {0, 4}, "chest")->gameObject();
    // The open chest lies exactly over the closed one and starts hidden, so the two can be swapped
    // without moving anything.
    engine::GameObject* open = Picture(t, RewardIcons::OpenChest(), kChestIcon, {0, 4}, "openChest")->gameObject();
    open->SetActive(false);
    reward.openChest = open;
    // The label starts empty, since only the range of the reward is known here, not the amount.
    engine::Text* text = W::Label(t, "", Role::Body, {kChestCell.x, 30}, kBottom, {0, 22}, "txtReward");
    text->fontSize = 18;
    reward.txtReward = text;
    reward.rewardType = chest.rewardType;
    reward.minReward = chest.minReward;
    reward.maxReward = chest.maxReward;
    // Pushed in day order, so an index into arrChest is also the index into loginChests.
    panel.arrChest.push_back(reward);
}

PanelDailyLoginBonus* BuildLogin(Transform* canvas) {
    const size_t days = DailyRewardsData::Get().loginChests.size();
    // The box grows with the row but never falls below 720: five days need 5 * 120 + 60 = 660 and
    // get 720, seven get 900.
    const float width = std::max(720.f, static_cast<float>(days) * (kChestCell.x + kChestGap) + 60);
    Transform* box = nullptr;
    auto* panel = W::SlidingPopup<PanelDailyLoginBonus>(canvas, "PanelDailyLoginBonus", {width, 470}, box);
    W::Label(box, Texts::Get("login.title"), Role::Title, {width - 120, 60}, kTop, {0, -50}, "txtTitle");
    panel->txtLoginDayNumber = W::Label(box, Texts::Format("login.day", 1), Role::Button, {300, 44}, kTop,
                                        {0, -104}, "txtLoginDayNumber");
    RectTransform* row = UIFactory::CreateElement("Chests", box, {width, kChestCell.y});
    W::Place(row, kMiddle, {0, -6});
    for (size_t day = 0; day < days; ++day) BuildLoginChest(*panel, &row->transform(), day, days);
    panel->btClaim = W::Button(box, "btClaim", Texts::Get("login.claim"), {240, 76}, kBottom, {0, 62});
    panel->btExit = W::CloseCross(box);
    return panel;
}

void BuildGiftPanel(DailyGiftController& gift, Transform* canvas) {
    Transform* box = nullptr;
    auto* popup = W::SlidingPopup<PanelPopupBase>(canvas, "PanelDailyGift", {760, 440}, box);
    gift.gojPnlDailyGift = popup;
    W::Label(box, Texts::Get("gift.title"), Role::Title, {600, 60}, kTop, {0, -50}, "txtTitle");
    engine::Text* content =
        W::Label(box, Texts::Get("gift.first_free"), Role::Body, {660, 40}, kTop, {0, -110}, "txtContent");
    content->fontSize = 26;
    gift.txtContent = content;
    // Button and open picture are pushed in the same pass because DailyGiftController uses one
    // index for both lists; a chest added to only one of them would shift the pairs.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -150.f : 150.f;
        engine::Button* chest =
            W::Button(box, "btChest" + std::to_string(i + 1), "", {170, 170}, kMiddle, {x, -40},
                      UIFactory::ButtonKind::Secondary);
        Picture(&chest->transform(), RewardIcons::Chest(), {140, 140}, {0, 0}, "Picture");
        gift.arrBtChest.push_back(chest);
        engine::GameObject* open = Picture(box, RewardIcons::OpenChest(), {150, 150}, {x, -40}, "OpenChest")->gameObject();
        open->SetActive(false);
        gift.arrGojChestOpen.push_back(open);
    }
    // Hidden while the first chest is free; the controller shows it once that chest has been
    // opened.
    engine::GameObject* video = Picture(box, RewardIcons::Video(), {56, 56}, {220, 30}, "WatchAdsIcon")->gameObject();
    video->SetActive(false);
    gift.gojWatchAdsIcon = video;
    gift.btExit = W::CloseCross(box);
    // Built closed; the controller opens it through gojPnlDailyGift when the gift is pressed.
    popup->gameObject()->SetActive(false);
}

DailyGiftController* BuildGiftButton(Transform* mainScreen) {
    engine::Button* button =
        W::Button(mainScreen, "btDailyGift", "", {120, 120}, kLeft, {110, 70}, UIFactory::ButtonKind::Secondary);
    // The controller sits on the button, so it belongs to the main screen and not to the popup
    // canvas.
    auto* gift = button->gameObject()->AddComponent<DailyGiftController>();
    gift->btDailyGift = button;
    // The wobble turns this picture alone, while the button around it stays level.
    gift->rtfGif = Picture(&button->transform(), RewardIcons::Gift(), {96, 96}, {0, 4}, "Gift")
                       ->GetComponent<RectTransform>();
    gift->txtTime = W::Label(mainScreen, "00:00", Role::Button, {160, 40}, kLeft, {110, -12}, "txtTime");
    const auto& data = DailyRewardsData::Get().gift;
    // The delay must be in place before the controller's Start, which works out the remaining time
    // from it.
    gift->delayReceiveGift = data.delayReceiveGift;
    gift->minGemChest1 = data.minGemChest1;
    gift->maxGemChest1 = data.maxGemChest1;
    gift->minGemChest2 = data.minGemChest2;
    gift->maxGemChest2 = data.maxGemChest2;
    return gift;
}

}  // namespace

DailyRewardsLayout::Built DailyRewardsLayout::Build(Transform* mainScreen) {
    engine::GameObject* canvas = UIFactory::CreateCanvas("DailyRewards", kSortOrder);
    Transform* root = &canvas->transform();
    DailyGiftController* gift = BuildGiftButton(mainScreen);
    // The gift button comes first because the panel's parts are stored in its controller.
    BuildGiftPanel(*gift, root);
    return {BuildLogin(root), gift};
}

}  // namespace GameScripts
