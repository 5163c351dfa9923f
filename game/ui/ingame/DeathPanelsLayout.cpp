/*
 * Assembles the rebirth, game over and hero-trial panels in code, handing each panel component the
 * texts, buttons and pictures it will drive. Each build follows the same path: Frame makes a
 * full-screen root and a box, the component goes on the root, the contents go into the box, and
 * the root is switched off last. The game over build also makes the trial panel and links the two
 * in both directions. Nothing here reacts to clicks or fills in run results; that is left to the
 * panel components.
 */
#include "game/ui/ingame/DeathPanelsLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"
#include "game/core/Texts.h"
#include "game/ui/HudIcons.h"
#include "game/ui/ingame/PanelGameOver.h"
#include "game/ui/ingame/PanelReborn.h"
#include "game/ui/ingame/PanelTryCharacter.h"
#include "game/ui/ingame/PanelWidgets.h"

namespace GameScripts {

using engine::UIFactory;
using engine::Vec2;
using Role = UIFactory::TextRole;
using Kind = UIFactory::ButtonKind;

namespace {

// A full-screen root named `name` with a dimmer and a centred panel of `size`; returns the panel.
engine::Image* Frame(engine::Transform* canvas, const char* name, Vec2 size, engine::RectTransform** root) {
    *root = UIFactory::CreateElement(name, canvas);
    (*root)->ignoreSafeArea = true;
    (*root)->Stretch();
    // The dimmer is created before the box, so the box follows it among the root's children.
    // Callers get both objects: the root carries the component and is what gets hidden, the box is
    // the parent for the contents.
    PanelWidgets::Dimmer(&(*root)->transform(), 0.55f);
    return UIFactory::CreatePanel(&(*root)->transform(), size, "Box");
}

engine::Image* Picture(engine::Transform* parent, engine::VectorSprite sprite, float size, Vec2 pos) {
    engine::Image* image = UIFactory::CreateImage(parent, std::move(sprite), engine::Color::White(), {size, size});
    // The picture takes no pointer hits, so it cannot swallow a press meant for a button it
    // overlaps. Its position is an offset from the parent's centre.
    image->raycastTarget = false;
    PanelWidgets::Place(image, {0.5f, 0.5f}, pos);
    return image;
}

engine::Button* CloseCross(engine::Transform* parent, Vec2 pos) {
    return PanelWidgets::Button(parent, Texts::Get("panel.close"), "btClose", pos, Kind::Secondary, {56, 56});
}

}  // namespace

PanelReborn* DeathPanelsLayout::BuildReborn(engine::Transform* canvas) {
    engine::RectTransform* root = nullptr;
    engine::Image* box = Frame(canvas, "PanelReborn", {620, 440}, &root);
    auto* panel = root->gameObject()->AddComponent<PanelReborn>();
    panel->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Transform* b = &box->transform();
    PanelWidgets::Label(b, Texts::Get("reborn.title"), Role::Title, {420, 60}, {0, 180});
    panel->btClose = CloseCross(b, {270, 180});
    engine::Image* ring = UIFactory::CreateImage(b, engine::VectorSprite::Circle(), engine::UIStyle::Current().primary,
                                                 {110, 110}, "Countdown");
    ring->raycastTarget = false;
    PanelWidgets::Place(ring, {0.5f, 0.5f}, {0, 85});
    // The number is a child of the ring, so it stays centred on it wherever the ring is moved.
    panel->txtCountdown = PanelWidgets::Label(&ring->transform(), "5", Role::Title, {100, 100}, {0, 0});
    panel->txtCountdown->color = engine::UIStyle::Current().primaryText;
    panel->txtSoul = PanelWidgets::IconNumber(b, HudIcons::Soul(), {-190, -10}, 170);
    panel->txtCoin = PanelWidgets::IconNumber(b, HudIcons::Coin(), {0, -10}, 170);
    panel->txtGem = PanelWidgets::IconNumber(b, HudIcons::Gem(), {190, -10}, 170);
    // One variable receives the button from each IconButton call in turn, so it has to be stored
    // in the panel before the next call overwrites it. The returned text is the button's label.
    engine::Button* button = nullptr;
    // The columns do not pair up with the numbers above: those run soul, coin, gem from left to
    // right, the buttons coin, soul, video.
    panel->txtCoinReborn = PanelWidgets::IconButton(b, HudIcons::Coin(), "btRebornCoin", {-190, -120}, {170, 80}, &button);
    panel->btRebornCoin = button;
    panel->txtSoulReborn = PanelWidgets::IconButton(b, HudIcons::Soul(), "btRebornSoul", {0, -120}, {170, 80}, &button);
    panel->btRebornSoul = button;
    engine::Text* video = PanelWidgets::IconButton(b, HudIcons::Play(), "btRebornWatchAds", {190, -120}, {170, 80}, &button);
    // This label is written once and no handle to it is kept, unlike the coin and soul labels,
    // which the panel can still change.
    video->text = Texts::Get("reborn.free");
    panel->btRebornWatchAds = button;
    root->gameObject()->SetActive(false);
    return panel;
}

PanelTryCharacter* DeathPanelsLayout::BuildTryCharacter(engine::Transform* canvas) {
    engine::RectTransform* root = nullptr;
    engine::Image* box = Frame(canvas, "PanelTryCharacter", {600, 460}, &root);
    auto* panel = root->gameObject()->AddComponent<PanelTryCharacter>();
    panel->box = box->GetComponent<engine::RectTransform>();
    engine::Transform* b = &box->transform();
    PanelWidgets::Label(b, Texts::Get("try.title"), Role::Body, {300, 36}, {0, 190});
    // The name and the description start empty; the panel reaches them through its handles. The
    // description wraps inside its width of 520, while the name has no wrapping set here.
    panel->txtCharacterName = PanelWidgets::Label(b, "", Role::Title, {420, 60}, {0, 145});
    panel->btExit = CloseCross(b, {260, 190});
    panel->imgPlayer = Picture(b, HudIcons::Star(), 170, {0, 20});
    panel->txtDescription = PanelWidgets::Label(b, "", Role::Body, {520, 60}, {0, -100});
    panel->txtDescription->wrap = true;
    engine::Button* button = nullptr;
    engine::Text* label = PanelWidgets::IconButton(b, HudIcons::Play(), "btTry", {-120, -180}, {220, 70}, &button);
    label->text = Texts::Get("try.try");
    panel->btTry = button;
    panel->btNotNow = PanelWidgets::Button(b, Texts::Get("try.not_now"), "btNotNow", {120, -180},
                                           Kind::Secondary, {220, 70});
    root->gameObject()->SetActive(false);
    return panel;
}

PanelGameOver* DeathPanelsLayout::BuildGameOver(engine::Transform* canvas) {
    engine::RectTransform* root = nullptr;
    engine::Image* box = Frame(canvas, "PanelGameOver", {940, 580}, &root);
    auto* panel = root->gameObject()->AddComponent<PanelGameOver>();
    panel->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
    panel->box = box->GetComponent<engine::RectTransform>();
    engine::Transform* b = &box->transform();
    PanelWidgets::Label(b, Texts::Get("gameover.title"), Role::Title, {500, 60}, {0, 245});

    // The summary on the left: a label and a number per row.
    struct Row {
        // The reference is good for as long as the rows are, since brace initialisation keeps even
        // a temporary text alive with the array.
        const std::string& label;
        // Points at the panel's own handle, so the loop below fills the panel's fields directly. A
        // new summary row needs only an entry here, as long as there is height left for it.
        engine::Handle<engine::Text>* value;
    };
    const Row rows[] = {{Texts::Get("gameover.distance"), &panel->txtDistanceNumber},
                        {Texts::Get("gameover.combos"), &panel->txtComboNumber},
                        {Texts::Get("gameover.traps"), &panel->txtTrapsNumberAndScore},
                        {Texts::Get("gameover.enemies"), &panel->txtUnitNumberAndScore},
                        {Texts::Get("gameover.bosses"), &panel->txtBossNumberAndScore}};
    // The five rows land at 170, 118, 66, 14 and -38. A sixth would stand at -90, only 20 above
    // the total score at -110.
    float y = 170;
    for (const Row& row : rows) {
        PanelWidgets::Label(b, row.label, Role::Body, {200, 40}, {-330, y}, engine::TextAnchor::MiddleLeft);
        *row.value = PanelWidgets::Label(b, "0", Role::Hud, {220, 40}, {-120, y}, engine::TextAnchor::MiddleRight);
        y -= 52;
    }
    PanelWidgets::Label(b, Texts::Get("gameover.score"), Role::Body, {200, 40}, {-330, -110},
                        engine::TextAnchor::MiddleLeft);
    // Taking positions as centres, the right edge is -140 + 130 = -10, the same as -120 + 110 for
    // the rows above, so all the numbers end on one line.
    panel->txtTotalScore = PanelWidgets::Label(b, "0", Role::Title, {260, 60}, {-140, -110},
                                               engine::TextAnchor::MiddleRight);
    panel->txtTotalScore->color = engine::UIStyle::Current().primary;

    // The rewards on the right: the coins with the doubled badge, the gems, the chest with its stars.
    panel->txtCoinCollectNumber = PanelWidgets::IconNumber(b, HudIcons::Coin(), {180, 180}, 200);
    engine::Button* badgeLook = PanelWidgets::Button(b, Texts::Get("gameover.double"), "DoubleReward",
                                                     {330, 180}, Kind::Primary, {64, 44});
    // A button is used here for its look alone; switched off, it cannot be pressed. The panel
    // keeps its rectangle, not the button.
    badgeLook->interactable = false;
    panel->tfDoubleReward = badgeLook->GetComponent<engine::RectTransform>();
    panel->txtGemCollectNumber = PanelWidgets::IconNumber(b, HudIcons::Gem(), {180, 125}, 200);
    // The stars stand 55 apart: the first three at 170, 225 and 280, which puts the second right
    // above the chest at 225.
    for (size_t i = 0; i < panel->starChest.size(); ++i)
        panel->starChest[i] = Picture(b, HudIcons::Star(), 48, {170 + 55 * static_cast<float>(i), 70})->gameObject();
    // Both chests occupy the same spot, so the panel has to show one and hide the other.
    panel->gojChestClose = Picture(b, HudIcons::ChestClosed(), 150, {225, -25})->gameObject();
    panel->gojChestOpen = Picture(b, HudIcons::ChestOpen(), 150, {225, -25})->gameObject();
    engine::Button* button = nullptr;
    engine::Text* open = PanelWidgets::IconButton(b, HudIcons::Play(), "btWatchAds", {225, -130}, {220, 60}, &button);
    open->text = Texts::Get("gameover.open");
    panel->btWatchAds = button;
    // Shares its place with the video button above; its empty text keeps the two from overlapping
    // until a reward is written.
    panel->txtCollectFromChest = PanelWidgets::Label(b, "", Role::Hud, {300, 50}, {225, -130});

    panel->btRestart = PanelWidgets::Button(b, Texts::Get("gameover.restart"), "btRestart", {-140, -230},
                                            Kind::Primary, {240, 68});
    panel->btExit = PanelWidgets::Button(b, Texts::Get("gameover.menu"), "btExit", {140, -230},
                                         Kind::Secondary, {240, 68});
    // The trial panel gets its own root under the canvas, made after this one, so it comes later
    // among the canvas's children. Hiding the game over root therefore does not hide it; its own
    // build has already done that.
    panel->pnlTryCharacter = BuildTryCharacter(canvas);
    panel->pnlTryCharacter->pnlGameOver = panel;
    root->gameObject()->SetActive(false);
    return panel;
}

}  // namespace GameScripts
