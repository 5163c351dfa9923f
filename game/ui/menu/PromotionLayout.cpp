/*
 * Builds two promotion pieces of the menu and wires their widgets into the components that run
 * them. BuildStrip makes a panel with a title and a fixed number of slots, created at once and
 * listed in order. BuildFreeCoins makes only a scrolling list and hands its component the Row
 * function, so rows are created later, on demand. Texts and icons of slots and rows start blank;
 * the code here sets up layout and references, not content.
 */
#include "game/ui/menu/PromotionLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"
#include "game/core/Texts.h"
#include "game/ui/HudIcons.h"
#include "game/ui/menu/FreeCoinBox.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/MoreGamePanel.h"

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

// Sizes the placement arithmetic below is built on: kStripTitle is the width kept for the title at
// the strip's left end, and kRowGap the space between two rows of the list.
constexpr Vec2 kSlot{170, 92}, kSlotIcon{56, 56};
constexpr float kStripTitle = 96;
constexpr Vec2 kRow{880, 76}, kRowIcon{60, 60};
constexpr float kRowGap = 8;

engine::Image* IconImage(Transform* parent, Vec2 size) {
    engine::Image* icon = UIFactory::CreateImage(parent, engine::VectorSprite::Rectangle(), Color::White(), size, "Icon");
    // Taps pass through the icon to what lies behind it, which in a slot is the button itself.
    icon->raycastTarget = false;
    return icon;
}

// Slots follow the title side by side: centres at 96 + 170 * (index + 0.5), so 181, 351 and 521.
// Inside the 92 high slot the icon takes 4 to 60 from the top and the name 62 to 90, so a larger
// icon or font needs a taller kSlot.
AppInfoItem* Slot(Transform* strip, int index) {
    engine::Button* b = W::Button(strip, "Game" + std::to_string(index), "", kSlot, kLeft,
                                  {kStripTitle + kSlot.x * (static_cast<float>(index) + 0.5f), 0},
                                  UIFactory::ButtonKind::Secondary);
    b->GetComponent<engine::Image>()->color = Color::Clear();  // the icon is the button
    b->transform().Find("Label")->gameObject()->SetActive(false);
    auto* item = b->gameObject()->AddComponent<AppInfoItem>();
    item->button = b;
    engine::Image* icon = IconImage(&b->transform(), kSlotIcon);
    W::Place(icon, kTop, {0, -32});
    item->Icon = icon;
    engine::Text* name = W::Label(&b->transform(), "", Role::Body, {kSlot.x - 6, 28}, kBottom, {0, 16}, "Name");
    name->fontSize = 16;
    name->wrap = false;
    item->Name = name;
    return item;
}

// Makes one row of the free-coins list, index 0 at the top. It takes its own hold because it is
// called through rowTemplate, after BuildFreeCoins has returned.
GameElement* Row(Transform* content, size_t index) {
    engine::World::Get().BeginHold();  // the row wakes once its parts are in place
    engine::Image* frame = UIFactory::CreatePanel(content, kRow, "GameElement" + std::to_string(index));
    // Rows are placed by hand from the top of the content: the centres lie at -38, -122, -206 and
    // so on, 84 apart.
    W::Place(frame, kTop, {0, -kRow.y / 2 - static_cast<float>(index) * (kRow.y + kRowGap)});
    Transform* t = &frame->transform();
    auto* row = frame->gameObject()->AddComponent<GameElement>();
    engine::Image* icon = IconImage(t, kRowIcon);
    W::Place(icon, kLeft, {44, 0});
    row->Icon = icon;
    engine::Text* title = UIFactory::CreateText(t, "", Role::Button, {400, 34}, engine::TextAnchor::MiddleLeft, "Title");
    // The pivot on the left edge makes 88 the start of the text, whatever its width; the
    // description below uses the same start so that the two line up.
    W::Place(title, kLeft, {88, 14}, {0, 0.5f});
    title->fontSize = 24;
    row->Title = title;
    engine::Text* about = UIFactory::CreateText(t, "", Role::Body, {420, 28}, engine::TextAnchor::MiddleLeft, "Description");
    W::Place(about, kLeft, {88, -18}, {0, 0.5f});
    about->fontSize = 17;
    about->wrap = false;
    row->Description = about;
    row->Price = W::Amount(t, HudIcons::Coin(), "Price", kRight, {-300, 0}, 130);
    engine::Button* install = W::Button(t, "installButton", "", {180, 58}, kRight, {-104, 0},
                                        UIFactory::ButtonKind::Secondary);
    row->installButton = install;
    // Unlike a slot, the row keeps the button's label visible and hands it over, so that the
    // caption can be changed later.
    row->ButtonText = install->transform().Find("Label")->gameObject()->GetComponent<engine::Text>();
    row->claimSprite = engine::VectorSprite::Rounded(engine::UIStyle::Current().buttonRadius, 2,
                                                    engine::UIStyle::Current().panelEdge);
    engine::World::Get().EndHold();
    return row;
}

}  // namespace

MoreGamePanel* PromotionLayout::BuildStrip(Transform* mainScreen) {
    // Title, slots and a 12 unit margin at the right end: 96 + 170 * 3 + 12 = 618. The width
    // follows kStripSlots, so another slot widens the strip to the left, its right edge being
    // fixed by the pivot below.
    const float width = kStripTitle + kSlot.x * kStripSlots + 12;
    // Above Fight, its right edge on Fight's, clear of the hero row down to a 4:3 screen.
    engine::Image* strip = UIFactory::CreatePanel(mainScreen, {width, kSlot.y + 8}, "MoreGamePanel");
    W::Place(strip, kBottomRight, {-30, 124}, {1, 0});
    auto* panel = strip->gameObject()->AddComponent<MoreGamePanel>();
    engine::Text* title = W::Label(&strip->transform(), Texts::Get("promo.more_games"), Role::Body, {kStripTitle - 8, 80}, kLeft,
                                   {kStripTitle / 2 + 4, 0}, "txtTitle");
    title->fontSize = 18;
    for (int i = 0; i < kStripSlots; ++i) panel->listGames.emplace_back(Slot(&strip->transform(), i));
    return panel;
}

FreeCoinBox* PromotionLayout::BuildFreeCoins(Transform* page) {
    auto* box = page->gameObject()->AddComponent<FreeCoinBox>();
    engine::ScrollView* list = UIFactory::CreateScrollView(page, {0, 0}, "List");
    // The zero size given above does not matter, since the list is stretched over the page.
    list->GetComponent<RectTransform>()->Stretch();
    list->snapToItems = true;  // comes to rest with a whole row at the top
    box->Content = list->content();
    box->rowTemplate = Row;
    return box;
}

}  // namespace GameScripts
