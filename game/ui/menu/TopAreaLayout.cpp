/*
 * Builds the menu's top area: a settings page, a credits page and a full-screen intro, under one
 * PanelTopMenu. The two pages come from TopPage, which hides them through a canvas group; the menu
 * component keeps that group, and the page keeps a pointer back to the menu along with its Back
 * button. The intro is built last and is not linked to the menu here. Rows are placed by fixed
 * offsets from the page's centre, so adding one means shifting its neighbours.
 */
#include "game/ui/menu/TopAreaLayout.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Texts.h"
#include "game/ui/HeroPortraits.h"
#include "game/ui/menu/KeyBindingButton.h"
#include "game/ui/menu/MenuSettings.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelCredit.h"
#include "game/ui/menu/PanelIntroduce.h"
#include "game/ui/menu/PanelSetting.h"
#include "game/ui/menu/PanelTopMenu.h"

namespace GameScripts {

using engine::RectTransform;
using engine::Transform;
using engine::UIFactory;
using engine::Vec2;
using W = MenuWidgets;
using namespace MenuAnchors;
using Role = UIFactory::TextRole;

namespace {


// A page of the top area: a rounded box with a title and a Back arrow, hidden until opened.
RectTransform* TopPage(Transform* area, const char* name, const std::string& title, Vec2 size,
                       engine::CanvasGroup*& group, engine::Button*& back) {
    // The canvas group and the Back button are returned through the reference parameters, for the
    // caller to store in the menu and in the page.
    engine::Image* box = UIFactory::CreatePanel(area, size, name);
    group = box->gameObject()->AddComponent<engine::CanvasGroup>();
    // The object stays active and is hidden through its group. Both input flags must go off with
    // the alpha, or the unseen page would still catch taps.
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
    W::Label(&box->transform(), title, Role::Title, {520, 60}, kTop, {0, -52}, "txtTitle");
    back = W::BackArrow(&box->transform());
    return box->GetComponent<RectTransform>();
}

// The label spans -320 to -120 and the slider -100 to 280, so a wider label would run into the
// slider.
engine::Slider* VolumeRow(Transform* page, const std::string& label, const char* name, float y) {
    W::Label(page, label, Role::Body, {200, 48}, kMiddle, {-220, y}, std::string("txt") + name)->fontSize = 28;
    engine::Slider* s = UIFactory::CreateSlider(page, {380, 48}, name);
    W::Place(s, kMiddle, {90, y});
    return s;
}

// At the default width, the two columns used by BuildSetting span -360 to -20 and 30 to 370.
engine::Toggle* Switch(Transform* page, const std::string& label, const char* name, Vec2 at,
                       float width = 340) {
    engine::Toggle* toggle = UIFactory::CreateToggle(page, label, {width, 48}, name);
    W::Place(toggle, kMiddle, at);
    return toggle;
}

// SMALL, MEDIUM and LARGE in one group: choosing one lets the others go.
void ButtonSizeRow(PanelSetting& setting, Transform* page, float y) {
    W::Label(page, Texts::Get("settings.button_size"), Role::Body, {220, 48}, kMiddle, {-270, y},
             "txtButtonSize")
        ->fontSize = 28;
    // The group sits on the page, but only the toggles given to it below take part; the page's
    // other switches stay independent.
    auto* group = page->gameObject()->AddComponent<engine::ToggleGroup>();
    const std::string labels[] = {Texts::Get("settings.size_small"), Texts::Get("settings.size_medium"),
                                  Texts::Get("settings.size_large")};
    const char* names[] = {"tgButtonSmall", "tgButtonMedium", "tgButtonLarge"};
    // labels and names hold three entries, so tgButtonSize must not grow without them. The toggles
    // land at -60, 105 and 270, 15 apart at a width of 150.
    for (size_t i = 0; i < setting.tgButtonSize.size(); ++i) {
        engine::Toggle* toggle =
            Switch(page, labels[i], names[i], {-60 + 165.f * static_cast<float>(i), y}, 150);
        toggle->SetGroup(group);
        setting.tgButtonSize[i] = toggle;
    }
}

// The keys of the hero's actions, in one row under the other settings.
void KeyRows(Transform* page, float y) {
    const HeroAction actions[] = {HeroAction::Jump, HeroAction::BaseAttack, HeroAction::Skill1, HeroAction::Skill2};
    constexpr float kWidth = 205, kStep = 214;
    constexpr float kRowFontSize = 17;  // "ATTACK   PRESS A KEY" on one line
    for (size_t i = 0; i < std::size(actions); ++i) {
        const HeroAction action = actions[i];
        // Four buttons centred on the page: -321, -107, 107 and 321. The outer edges reach 423.5,
        // just inside the page's 440, so a fifth action would need narrower buttons or a second
        // row.
        const Vec2 at{kStep * (static_cast<float>(i) - 1.5f), y};
        const std::string name = std::string("btKey") + std::string(KeyBindings::Name(action));
        engine::Button* button =
            W::Button(page, name, "", {kWidth, 46}, kMiddle, at, UIFactory::ButtonKind::Secondary);
        // The button starts without a caption; the binding component gets the action, the button
        // and its label to work with.
        auto* binding = button->gameObject()->AddComponent<KeyBindingButton>();
        binding->action = action;
        binding->button = button;
        if (Transform* label = button->transform().Find("Label")) {
            binding->label = label->gameObject()->GetComponent<engine::Text>();
            binding->label->fontSize = kRowFontSize;
        }
    }
}

void BuildSetting(PanelTopMenu& top, Transform* area) {
    engine::CanvasGroup* group = nullptr;
    engine::Button* back = nullptr;
    // TopPage fills group and back, so they can be used only after this call.
    RectTransform* page = TopPage(area, "PanelSetting", Texts::Get("settings.title"), {880, 560}, group, back);
    top.cvgSetting = group;
    auto* setting = page->gameObject()->AddComponent<PanelSetting>();
    setting->pnlTopMenu = &top;
    setting->btBack = back;
    Transform* rows = &page->transform();
    setting->sldSound = VolumeRow(rows, Texts::Get("settings.sound"), "sldSound", 165);
    setting->sldMusic = VolumeRow(rows, Texts::Get("settings.music"), "sldMusic", 105);
    constexpr float kLeftColumn = -190, kRightColumn = 200;
    setting->tgVibration = Switch(rows, Texts::Get("settings.vibration"), "tgVibration", {kLeftColumn, 40});
    setting->tgScreenShake =
        Switch(rows, Texts::Get("settings.screen_shake"), "tgScreenShake", {kRightColumn, 40});
    setting->tgFlash = Switch(rows, Texts::Get("settings.flashes"), "tgFlash", {kLeftColumn, -20});
    setting->tgColourBlind =
        Switch(rows, Texts::Get("settings.colour_blind"), "tgColourBlind", {kRightColumn, -20});
    setting->tgLeftHanded =
        Switch(rows, Texts::Get("settings.left_handed"), "tgLeftHanded", {kLeftColumn, -80});
    ButtonSizeRow(*setting, rows, -145);
    // The lowest row ends at -238, with the page's bottom edge at -280, which leaves little room
    // for more.
    KeyRows(rows, -215);
}

void BuildCredit(PanelTopMenu& top, Transform* area) {
    engine::CanvasGroup* group = nullptr;
    engine::Button* back = nullptr;
    RectTransform* page = TopPage(area, "PanelCredit", Texts::Get("credits.title"), {760, 520}, group, back);
    top.cvgCredit = group;
    auto* credit = page->gameObject()->AddComponent<PanelCredit>();
    credit->pnlTopMenu = &top;
    credit->btBack = back;
    // The lines under the title, scrolled when they are more than the page holds.
    constexpr float kListTop = 110, kListBottom = 20, kLine = 44;
    // The list takes what the title leaves: 520 - 110 - 20 = 390. Its pivot is on the top edge, so
    // it starts exactly 110 below the page's top.
    engine::ScrollView* list = UIFactory::CreateScrollView(&page->transform(), {680, page->sizeDelta.y - kListTop - kListBottom},
                                                           "Lines");
    W::Place(list, kTop, {0, -kListTop}, {0.5f, 1});
    Transform* content = &list->content()->transform();
    const auto& lines = MenuSettings::Current().credits;
    // Entries are text keys, and the first is set in the Button role as a heading. Its centre is
    // 30 below the list's top, thus 140 below the page's, and the next follow 44 apart. Eight
    // lines fit; a ninth makes the list scroll.
    for (size_t i = 0; i < lines.size(); ++i)
        W::Label(content, Texts::Get(lines[i]), i == 0 ? Role::Button : Role::Body, {640, 40}, kTop,
                 {0, -(140 - kListTop) - kLine * static_cast<float>(i)}, "txtLine");
}

void BuildIntroduce(Transform* area) {
    engine::GameObject* screen = W::Screen(area, "PanelIntroduce", false);
    auto* intro = screen->AddComponent<PanelIntroduce>();
    // Created before the title and portraits so that it lies behind them. It is invisible and
    // stretched over the whole screen, and a zero pressedOffset keeps it from shifting when
    // pressed.
    engine::Button* touch = UIFactory::CreateButton(&screen->transform(), "", UIFactory::ButtonKind::Secondary, {0, 0},
                                                    "btTouchToPlay");
    touch->GetComponent<engine::Image>()->color = engine::Color::Clear();
    touch->GetComponent<RectTransform>()->Stretch();
    touch->pressedOffset = 0;
    intro->btTouchToPlay = touch;
    engine::Text* title = W::Label(&screen->transform(), Texts::Get("menu.game_title"), Role::Title,
                                   {800, 120}, kMiddle, {0, 150}, "txtTitle");
    title->fontSize = 96;
    title->outlineWidth = 4;
    for (int i = 0; i < kPlayerNameCount; ++i) {
        auto hero = static_cast<PlayerName>(i);
        engine::Image* face = UIFactory::CreateImage(&screen->transform(), HeroPortraits::Portrait(hero),
                                                     engine::Color::White(), {110, 110}, "Hero");
        // A tap on a portrait has to reach the button behind it.
        face->raycastTarget = false;
        // Portraits are 130 apart, from -260 to 260 for five heroes; the 2 centres a row of five
        // and would have to change with kPlayerNameCount.
        W::Place(face, kMiddle, {(static_cast<float>(i) - 2.f) * 130.f, 10});
    }
    engine::Text* caption = W::Label(&screen->transform(), Texts::Get("menu.touch_to_play"), Role::Title,
                                     {600, 64}, kMiddle, {0, -150}, "rtfTouchPlay");
    caption->outlineWidth = 3;
    intro->rtfTouchPlay = caption->GetComponent<RectTransform>();
}

}  // namespace

PanelTopMenu* TopAreaLayout::Build(Transform* area) {
    auto* top = area->gameObject()->AddComponent<PanelTopMenu>();
    BuildSetting(*top, area);
    BuildCredit(*top, area);
    BuildIntroduce(area);
    return top;
}

}  // namespace GameScripts
