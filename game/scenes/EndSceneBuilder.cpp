/*
 * Loads the end scene's text and sky from a content file, then builds the camera, backdrop, music
 * and canvas from them. The text is read first because everything after it draws on it. The parts
 * the scene has to work with later, namely the credits column, the Exit button and the overlay,
 * are handed to one EndGame component on the canvas. Canvas children are added from back to front:
 * credits, title band, title texts, button, overlay.
 */
#include "game/scenes/EndSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/audio/MusicPlay.h"
#include "game/audio/SoundSets.h"
#include "game/core/SortingLayers.h"
#include "game/core/Texts.h"
#include "game/run/EndGame.h"
#include "game/scenes/Palette.h"
#include "game/scenes/StageSceneryBuilder.h"

namespace game {

using engine::GameObject;
using engine::RectTransform;
using engine::UIFactory;
using engine::Vec2;

namespace {

constexpr float kCreditWidth = 900;
// Row heights of the credits. One heading followed by three lines makes a column 78 + 3 * 46 = 216
// tall.
constexpr float kHeadingGap = 78, kLineGap = 46;
constexpr float kCreditStartY = -260;  // the roll starts with its top low in the view
// Tall enough to back both title texts: the title is 70 high and centred 80 below the top edge,
// the subtitle 40 high and centred 140 below it, so they end at about 160.
constexpr float kTitleBand = 180;

// Both anchors go to the same point, so `at` is a plain offset from that point of the parent and
// the element keeps its own size. The component's object must already have a RectTransform, since
// the result is used unchecked.
RectTransform* Place(engine::Component* c, Vec2 anchor, Vec2 at) {
    auto* rect = c->GetComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->anchoredPosition = at;
    return rect;
}

// The credits as one tall column whose top edge the roll moves up.
RectTransform* BuildCredits(const EndSceneText& text, engine::Transform* canvas) {
    // The column needs its full height before any row exists, so the gaps are summed here first.
    // This sum and the loop below must pick the same gap for an entry, or the rows will not fill
    // the column exactly.
    float height = 0;
    for (const auto& e : text.credits) height += e.heading ? kHeadingGap : kLineGap;
    RectTransform* column = UIFactory::CreateElement("Credits", canvas, {kCreditWidth, height});
    column->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot on the top edge, anchoredPosition.y is the height of the column's top
    // whatever its length, so the start position holds for any number of credits.
    column->pivot = {0.5f, 1};
    column->anchoredPosition = {0, kCreditStartY};
    float y = 0;
    for (const auto& e : text.credits) {
        float gap = e.heading ? kHeadingGap : kLineGap;
        engine::Text* line =
            UIFactory::CreateText(&column->transform(), GameScripts::Texts::Get(e.text),
                                  e.heading ? UIFactory::TextRole::Title : UIFactory::TextRole::Body,
                                  {kCreditWidth, gap}, engine::TextAnchor::MiddleCenter, "Line");
        line->raycastTarget = false;
        if (e.heading) line->color = Palette::Get("primaryButton");
        // Rows hang from the column's top, each centred in its own gap. A heading followed by a
        // line gives -39 for the heading, then y becomes 78 and the line sits at -78 - 23 = -101.
        Place(line, {0.5f, 1}, {0, -y - gap / 2});
        y += gap;
    }
    return column;
}

// Makes the world behind the canvas. An empty `sky` leaves just the camera's background colour,
// the same palette entry the title band uses, so the band blends into it.
void BuildBackdrop(const std::vector<engine::Shape>& sky) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->backgroundColor = Palette::Get("panelOpaque");
    auto* shapes = GameObject::Create("Backdrop")->AddComponent<engine::ShapeRenderer>();
    game::SortingLayers::Set(*shapes, "sky");
    shapes->SetShapes(sky);
    auto* music = GameObject::Create("Music")->AddComponent<MusicPlay>();
    music->listAudio = SoundSets::Clips("MusicMenu");
}

}  // namespace

// LoadWith opens the file and passes it to Read, which keeps the parsing apart from where the
// content comes from.
EndSceneText EndSceneText::Load(const std::string& path) {
    return engine::ContentFile::LoadWith(path, &Read);
}

// The three labels fall back to their default text keys when absent, and the backdrop may be left
// out. The strings stay keys here; Build and BuildCredits look them up in the text table.
EndSceneText EndSceneText::Read(engine::ContentFile& file) {
    EndSceneText text;
    auto root = file.Root();
    text.title = root.String("title", "end.title");
    text.subtitle = root.String("subtitle", "end.subtitle");
    text.exit = root.String("exit", "end.exit");
    if (root.Has("backdrop")) text.backdrop = StageSceneryBuilder::ReadShapes(root["backdrop"]);
    auto list = root["credits"];
    for (size_t i = 0; i < list.size(); ++i) {
        // An entry holding both keys counts as a heading, and its "line" is then not read.
        bool heading = list[i].Has("heading");
        std::string line = list[i].String(heading ? "heading" : "line", "");
        // An empty or missing string is reported against its own entry and adds no row, so
        // text.credits holds no blank entries.
        if (line.empty()) list[i].Fail("expected a \"heading\" or a \"line\"");
        else text.credits.push_back({std::move(line), heading});
    }
    return text;
}

void EndSceneBuilder::Build(engine::Scene&) {
    EndSceneText text = EndSceneText::Load(kText);
    BuildBackdrop(text.backdrop);
    GameObject* canvas = UIFactory::CreateCanvas("EndCanvas");
    auto* end = canvas->AddComponent<GameScripts::EndGame>();
    end->rtfCredit = BuildCredits(text, &canvas->transform());

    // The credits roll up under the title's band.
    engine::Image* band = UIFactory::CreateImage(&canvas->transform(), engine::VectorSprite::Rectangle(),
                                                 Palette::Get("panelOpaque"), {0, kTitleBand}, "TitleBand");
    auto* bandRect = band->GetComponent<RectTransform>();
    bandRect->ignoreSafeArea = true;
    // The anchors span the parent's whole top edge, so the width of 0 given above means no extra
    // width beyond the parent, while the height stays at kTitleBand.
    bandRect->SetAnchors({0, 1}, {1, 1});
    bandRect->pivot = {0.5f, 1};
    band->raycastTarget = false;

    engine::Text* title = UIFactory::CreateText(&canvas->transform(), GameScripts::Texts::Get(text.title),
                                                UIFactory::TextRole::Title, {1100, 70},
                                                engine::TextAnchor::MiddleCenter, "Title");
    title->color = Palette::Get("primaryButton");
    Place(title, {0.5f, 1}, {0, -80});
    engine::Text* subtitle = UIFactory::CreateText(
        &canvas->transform(), GameScripts::Texts::Get(text.subtitle), UIFactory::TextRole::Body, {1100, 40},
        engine::TextAnchor::MiddleCenter, "Subtitle");
    Place(subtitle, {0.5f, 1}, {0, -140});

    engine::Button* exit = UIFactory::CreateButton(&canvas->transform(), GameScripts::Texts::Get(text.exit));
    // Anchored to the bottom right corner, so the offset runs 170 to the left and 70 up from it at
    // any screen size.
    Place(exit, {1, 0}, {-170, 70});
    end->btExit = exit;

    engine::Image* overlay = UIFactory::CreateImage(&canvas->transform(), engine::VectorSprite::Rectangle(),
                                                    engine::Color::Black(), {0, 0}, "Overlay");
    auto* overlayRect = overlay->GetComponent<RectTransform>();
    overlayRect->ignoreSafeArea = true;
    overlayRect->Stretch();
    // The overlay covers the whole canvas, the Exit button included. If it took raycasts, it would
    // catch the presses meant for that button.
    overlay->raycastTarget = false;
    end->imgOverlay = overlay;
}

}  // namespace game
