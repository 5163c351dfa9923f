/*
 * Assembles the story's canvas and connects it to a LoadingStory component, which then runs the
 * fades and the load by itself. The whole build happens inside a world hold, because the
 * component's Awake reads the overlay and buttons that are created last. The order of creation
 * also sets what covers what: backdrop, pages, veil, then the buttons.
 */
#include "game/ui/menu/LoadingStoryLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Texts.h"
#include "game/run/GameManager.h"
#include "game/ui/HeroPortraits.h"
#include "game/ui/HudIcons.h"
#include "game/ui/menu/MenuSettings.h"
#include "game/ui/menu/MenuWidgets.h"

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

// The page fills the canvas, so its caption hangs from the bottom edge of the screen and its
// pictures are placed from the middle. The returned object is what gets switched on and off to
// turn pages.
engine::GameObject* StoryPage(Transform* root, const char* name, const std::string& caption) {
    RectTransform* page = UIFactory::CreateElement(name, root, {0, 0});
    page->Stretch();
    engine::Text* text = W::Label(&page->transform(), caption, Role::Title, {860, 120}, kBottom, {0, 170}, "txtCaption");
    text->fontSize = 36;
    text->outlineWidth = 3;
    return page->gameObject();
}

void Picture(Transform* page, engine::VectorSprite sprite, Vec2 size, Vec2 pos) {
    engine::Image* img = UIFactory::CreateImage(page, std::move(sprite), Color::White(), size, "Picture");
    img->raycastTarget = false;
    W::Place(img, kMiddle, pos);
}

}  // namespace

LoadingStory* LoadingStoryLayout::Build(LoadingStory::ZoneChooser chooseZone) {
    engine::World& world = engine::World::Get();
    world.BeginHold();  // everything wakes once the references are in place
    engine::GameObject* canvas = UIFactory::CreateCanvas("LoadingStory", kSortOrder);
    Transform* root = &canvas->transform();
    auto sky = engine::VectorSprite::Icon([](engine::Canvas& c, const engine::Rect& r, Color tint) {
        c.FillGradientRect(r, Color{0.06f, 0.04f, 0.14f, 1} * tint, Color{0.30f, 0.12f, 0.18f, 1} * tint);
    });
    engine::Image* back = UIFactory::CreateImage(root, sky, Color::White(), {0, 0}, "Backdrop");
    back->GetComponent<RectTransform>()->Stretch();
    back->GetComponent<RectTransform>()->ignoreSafeArea = true;
    auto* story = canvas->AddComponent<LoadingStory>();
    story->chooseZone = std::move(chooseZone);

    // The first three entries are read without a check, so the settings must hold at least three
    // story lines.
    const auto& lines = MenuSettings::Current().story;
    engine::GameObject* p1 = StoryPage(root, "story1", Texts::Get(lines[0]));
    // Portraits 150 wide stand 170 apart with index 2 in the middle: index 0 lands at -340, index
    // 4 would land at 340.
    for (int i = 0; i < kPlayerNameCount; ++i)
        Picture(&p1->transform(), HeroPortraits::Portrait(static_cast<PlayerName>(i)), {150, 150},
                {(static_cast<float>(i) - 2.f) * 170.f, 60});
    engine::GameObject* p2 = StoryPage(root, "story2", Texts::Get(lines[1]));
    // Four pictures have no middle one, hence 1.5: they land at -315, -105, 105 and 315.
    for (int i = 0; i < 4; ++i)
        Picture(&p2->transform(), HudIcons::Boss(i), {170, 170}, {(static_cast<float>(i) - 1.5f) * 210.f, 60});
    engine::GameObject* p3 = StoryPage(root, "story3", Texts::Get(lines[2]));
    Picture(&p3->transform(), HeroPortraits::Portrait(GameManager::CurrentPlayingCharacter()), {300, 300}, {0, 70});
    // Just the first page starts active, which is what LoadingStory::page() reports as page 1.
    p2->SetActive(false);
    p3->SetActive(false);
    story->story1 = p1;
    story->story2 = p2;
    story->story3 = p3;

    // Starts as opaque black, so the first fade in Awake uncovers page one. Made after the pages
    // and before the buttons, it darkens the story while Next and Skip stay visible.
    engine::Image* veil = UIFactory::CreateImage(root, engine::VectorSprite::Rectangle(), Color::Black(), {0, 0}, "imgOverlay");
    veil->raycastTarget = false;
    veil->GetComponent<RectTransform>()->Stretch();
    veil->GetComponent<RectTransform>()->ignoreSafeArea = true;
    story->imgOverlay = veil;
    story->btNext = W::Button(root, "btNext", Texts::Get("story.next"), {220, 76}, kBottomRight, {-150, 60});
    story->btSkip = W::Button(root, "btSkip", Texts::Get("story.skip"), {220, 76}, kBottomLeft, {150, 60},
                              UIFactory::ButtonKind::Secondary);
    // Releases the hold, so this must stay after the last reference is assigned: Awake wires the
    // two buttons and returns early when it has no overlay.
    world.EndHold();
    return story;
}

}  // namespace GameScripts
