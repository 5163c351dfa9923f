/*
 * Builds the row of hero cards for the main panel and hands their parts to a PanelChooseCharacter
 * component, which keeps them in lists indexed by the hero's number. BuildCard runs once per hero:
 * it makes the card with its toggle, figure and markers, and stores each part it makes under that
 * same index. Build then passes on the panel's fight button and lets PanelUpgradeLayout finish the
 * row. The panel must already have its btFight when Build is called.
 */
#include "game/ui/menu/HeroRowLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"
#include "game/core/Texts.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/ui/HeroPortraits.h"
#include "game/ui/HeroTexts.h"
#include "game/ui/HudIcons.h"
#include "game/ui/menu/HeroFigure.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelChooseCharacter.h"
#include "game/ui/menu/PanelMainMenu.h"
#include "game/ui/menu/PanelUpgradeLayout.h"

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

// Cards are 156 wide and stand 172 apart, which leaves 16 between neighbours.
constexpr Vec2 kCard{156, 226};
constexpr float kSpacing = 172, kRowY = 6;

void BuildCard(PanelChooseCharacter& row, Transform* parent, engine::ToggleGroup* group, int index) {
    const auto hero = static_cast<PlayerName>(index);
    const size_t i = static_cast<size_t>(index);
    // Index 2 sits in the middle: index 0 gives (0 - 2) * 172 = -344, and index 3 gives 172.
    const float x = (static_cast<float>(index) - 2.f) * kSpacing;
    const std::string name(EnumName(hero));

    engine::Image* card = UIFactory::CreatePanel(parent, kCard, "tgHero" + name);
    card->color = HeroPortraits::BaseColor(hero).Shade(0.55f).WithAlpha(0.95f);
    W::Place(card, kMiddle, {x, kRowY});
    auto* toggle = card->gameObject()->AddComponent<engine::Toggle>();
    // Sharing one group makes the cards exclusive, so choosing a hero releases the one chosen
    // before.
    toggle->SetGroup(group);
    row.listTgChooseHero[i] = toggle;

    // The chosen card's mark: a gold bar along its top.
    engine::Image* frame = UIFactory::CreateImage(&card->transform(), engine::VectorSprite::Rounded(5),
                                                  engine::UIStyle::Current().primary, {kCard.x - 36, 10}, "Selected");
    // The bar lies over the card, so it must not take the presses meant for the card's toggle.
    frame->raycastTarget = false;
    W::Place(frame, kTop, {0, -4});
    row.listSelectedInfoHero[i] = frame->gameObject();

    RectTransform* figure = UIFactory::CreateElement("Figure", &card->transform(), {140, 150});
    W::Place(figure, kTop, {0, -88});
    row.listAnimHero[i] = HeroFigure::Add(figure->gameObject(), hero);
    W::Label(&card->transform(), HeroTexts::Name(hero), Role::Button, {150, 36}, kBottom, {0, 62}, "txtName")
        ->fontSize = 24;

    const auto info = HeroSkillLibrary::Get(hero);
    RectTransform* locked = UIFactory::CreateElement("Locked", &card->transform(), {150, 40});
    W::Place(locked, kBottom, {0, 26});
    engine::Text* price = W::Amount(&locked->transform(), info->moneyType == MoneyType::Gem ? HudIcons::Gem() : HudIcons::Coin(),
                                    "Price", kMiddle, {6, 0}, 140);
    price->text = std::to_string(info->unlockPrice);
    price->fontSize = 24;
    row.listGojLocked[i] = locked->gameObject();

    // Stands at the same anchor and offset as the price above, so a card should show one of the
    // two at a time.
    engine::Text* soon = W::Label(&card->transform(), Texts::Get("menu.coming_soon"), Role::Body, {150, 40},
                                  kBottom, {0, 26}, "txtSoon");
    soon->fontSize = 18;
    row.listGojCommingSoon[i] = soon->gameObject();

    // Both buttons hang from the row, not from the card, and share one position 160 below the
    // card's own, so at most one may be active.
    engine::Button* unlock =
        W::Button(parent, "btUnlock" + name, Texts::Get("menu.unlock"), {156, 58}, kMiddle, {x, kRowY - 160});
    engine::Button* upgrade = W::Button(parent, "btUpgrade" + name, Texts::Get("menu.upgrade"), {156, 58},
                                        kMiddle, {x, kRowY - 160}, UIFactory::ButtonKind::Secondary);
    // Relies on the button having a child called "Label" with a Text on it; neither lookup is
    // checked for null.
    for (engine::Button* b : {unlock, upgrade}) b->transform().Find("Label")->gameObject()->GetComponent<engine::Text>()->fontSize = 22;
    row.listBtUnlockHero[i] = unlock;
    row.listBtUpgradeHero[i] = upgrade;
    // These start hidden, while the price marker is left active; what each hero shows is decided
    // later, through the row's lists.
    unlock->gameObject()->SetActive(false);
    upgrade->gameObject()->SetActive(false);
    soon->gameObject()->SetActive(false);
}

}  // namespace

void HeroRowLayout::Build(PanelMainMenu& panel, Transform* screen, Transform* canvas) {
    RectTransform* rowRect = UIFactory::CreateElement("PanelChooseCharacter", screen, {0, 0});
    rowRect->Stretch();
    auto* row = rowRect->gameObject()->AddComponent<PanelChooseCharacter>();
    auto* group = rowRect->gameObject()->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < kPlayerNameCount; ++i) BuildCard(*row, &rowRect->transform(), group, i);
    // Copied by value here, so a btFight assigned to the panel later would not reach the row.
    row->btFight = panel.btFight;
    PanelUpgradeLayout::Build(*row, panel, canvas);
}

}  // namespace GameScripts
