/*
 * Turns the zone part of a stage's level file into scene objects in two steps. Reading fills a
 * plain StageZonesData, taking the bonus zone from a second file that the level file names, and
 * reports entries it cannot use through the content nodes. Building then creates the music object,
 * the bonus zone if one was read, and the end portal if it has a name. Both kinds of portal come
 * from the same helper, which gives them a trigger and a look; the caller then adds the component
 * that makes them act.
 */
#include "game/scenes/StageZones.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/audio/MusicPlay.h"
#include "game/audio/SoundSets.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/run/EndBonusZonePortal.h"
#include "game/run/EndTutorialZonePortal.h"
#include "game/run/LevelPortal.h"
#include "game/run/ZoneMusic.h"
#include "game/scenes/StageSceneryBuilder.h"
#include "game/ui/ingame/PanelGamePlayTutorial.h"

namespace game {

using engine::ContentFile;
using engine::GameObject;
using engine::Vec2;
using Node = ContentFile::Node;

namespace {

// Bounds how many objects one authored row can create.
constexpr int kMaxCoinsInRow = 60;
// A zone is a short run: its ends stay near the stage's start, its floor tiles are of a sensible width.
constexpr ContentFile::Range kZoneX{-100, 2000};
constexpr ContentFile::Range kTileWidth{2, 100};
// Reaches 100 past the right limit of a zone's ends, so a row may start beyond the furthest end.
constexpr ContentFile::Range kCoinAt{-100, 2100};
constexpr ContentFile::Range kHeight{-50, 50};
constexpr ContentFile::Range kDepth{0.5, 20};

// Without a "step" the row keeps the struct's default spacing of 0.8 to the right. The count is
// forced into 1 to 60, so 0 gives one coin and 500 gives 60.
StageZonesData::Coins ReadCoins(const Node& n) {
    StageZonesData::Coins row;
    row.from = n["from"].Vector2(kCoinAt, {});
    if (n.Has("step")) row.step = n["step"].Vector2();
    row.count = std::clamp(n.Int("count", 1), 1, kMaxCoinsInRow);
    row.big = n.Bool("big", false);
    return row;
}

void AddCollider(GameObject* go, Vec2 size, Vec2 offset, bool trigger) {
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(trigger);
}

// With no shapes the object gets no renderer at all, but keeps whatever else it has, such as its
// collider.
void AddShapes(GameObject* go, std::vector<engine::Shape> shapes, const char* sortingLayer) {
    if (shapes.empty()) return;
    auto* renderer = go->AddComponent<engine::ShapeRenderer>();
    game::SortingLayers::Set(*renderer, sortingLayer);
    renderer->SetShapes(std::move(shapes));
}

// The floor's tile repeated from one end to the other, cut at the far end.
std::vector<engine::Shape> FloorShapes(const StageZonesData::BonusZone& zone) {
    std::vector<engine::Shape> out;
    // The step must be positive or the loop would not end, which is why the range for tile widths
    // starts at 2. From -20 to 0 with a width of 8, tiles start at -20, -12 and -4.
    for (float x = zone.from; x < zone.to; x += zone.tileWidth)
        for (engine::Shape s : zone.floor) {
            // Each pass works on its own copy of the shape, so the zone's tile stays at its origin
            // for the next repeat. Points, centre and both ends all move, so the shift holds
            // whichever of them a shape uses.
            for (Vec2& p : s.points) p.x += x;
            s.center.x += x;
            s.a.x += x;
            s.b.x += x;
            out.push_back(std::move(s));
        }
    return out;
}

void BuildCoins(const StageZonesData::BonusZone& zone, GameObject* root) {
    for (const auto& row : zone.coins) {
        engine::Template coin = engine::Resources::Load(row.big ? "Items/BigCoin" : "Items/Coin");
        if (!coin) return;
        // Coins are spaced from the row's start: from (10, 2) with the default step, three coins
        // stand at x 10, 10.8 and 11.6.
        for (int i = 0; i < row.count; ++i)
            if (GameObject* go = coin.Instantiate(&root->transform()))
                go->transform().SetPosition(row.from + row.step * static_cast<float>(i));
    }
}

void BuildMusic() {
    GameObject* go = GameObject::Create("ZoneMusic");
    auto* music = go->AddComponent<MusicPlay>();
    music->isPlayOnEnable = false;
    // One slot per tune, kept in place when a tune is missing (the player warns when asked for it).
    for (const char* tune : {"MusicStage", "MusicBonus", "MusicBoss"}) {
        // The position in the list identifies the tune: 0 for the stage, 1 for the bonus zone, 2
        // for the boss. Pushing null for an empty set keeps the later tunes from moving down a
        // slot.
        auto clips = SoundSets::Clips(tune);
        music->listAudio.push_back(clips.empty() ? nullptr : clips.front());
    }
    go->AddComponent<GameScripts::ZoneMusic>()->music = music;
}

}  // namespace

StageZonesData StageZonesData::Load(const std::string& levelFile) {
    return ContentFile::LoadWith(levelFile, &Read);
}

// A root that is not an object gives the defaults: no portal name and no bonus zone, so Build
// makes only the music. An unknown portal kind is reported and stays a stage portal.
StageZonesData StageZonesData::Read(ContentFile& levelFile) {
    StageZonesData data;
    Node root = levelFile.Root();
    if (!levelFile.root().is_object()) return data;  // the level table reports it
    data.portalName = root.String("levelPortal", "");
    if (root.Has("portal")) {
        Node portal = root["portal"];
        std::string kind = portal.String("kind", "stage");
        if (kind == "tutorial") data.portalKind = PortalKind::Tutorial;
        else if (kind != "stage") portal["kind"].Fail("expected \"stage\" or \"tutorial\"; a stage portal is made");
        data.nextZone = portal.Int("nextZone", 0);
        data.portalY = portal.Has("y") ? portal["y"].Float(kHeight, 0) : 0;
        // The scene index falls back to 0, so the value alone cannot show that the key was left
        // out; Has can. A tutorial portal never uses the index.
        if (data.portalKind == PortalKind::Stage && !portal.Has("nextZone"))
            portal["nextZone"].Fail("a stage portal needs the scene it leads to");
    } else if (!data.portalName.empty()) {
        root["portal"].Fail("missing; the stage's end portal leads nowhere");
    }
    if (root.Has("bonusZone")) {
        ContentFile zone = ContentFile::Load(root["bonusZone"].String());
        data.bonusZone = ReadBonusZone(zone);
        // The zone counts as present only if its own file holds an object; otherwise Build skips
        // it instead of making an empty one.
        data.hasBonusZone = zone.root().is_object();
    }
    return data;
}

StageZonesData::BonusZone StageZonesData::ReadBonusZone(ContentFile& file) {
    BonusZone zone;
    Node root = file.Root();
    if (!file.root().is_object()) return zone;
    zone.from = root["from"].Float(kZoneX, 0);
    // The start is read first because it is the fallback for the end. A missing end therefore
    // equals the start and is caught by the check below.
    zone.to = root["to"].Float(kZoneX, zone.from);
    if (zone.to <= zone.from) root["to"].Fail("expected the zone to end to the right of where it starts");
    zone.groundY = root["groundY"].Float(kHeight, 0);
    zone.depth = root.Has("depth") ? root["depth"].Float(kDepth, 2) : 2;
    zone.tileWidth = root.Has("tileWidth") ? root["tileWidth"].Float(kTileWidth, 8) : 8;
    zone.floor = StageSceneryBuilder::ReadShapes(root["floor"]);
    // Without an entry of its own the portal stands at the zone's right end.
    zone.endPortalAt = root.Has("endPortalAt") ? root["endPortalAt"].Float(kZoneX, zone.to) : zone.to;
    Node coins = root["coins"];
    for (size_t i = 0; i < coins.size(); ++i) zone.coins.push_back(ReadCoins(coins[i]));
    return zone;
}

GameObject* StageZones::BuildPortal(const std::string& name, const std::string& look, Vec2 base) {
    ContentFile file = ContentFile::Load(kPortals);
    Node root = file.Root();
    Vec2 size = root["size"].Vector2({1.4f, 7});
    GameObject* go = GameObject::Create(name);
    go->layer = game::Layer::Portal;
    go->transform().SetPosition(base);
    // The offset of half the height puts the bottom of the trigger on the base point: a height of
    // 7 is centred 3.5 above it.
    AddCollider(go, size, {0, size.y / 2}, true);
    AddShapes(go, StageSceneryBuilder::ReadShapes(root["looks"][look]), "effects");
    return go;
}

GameObject* StageZones::BuildBonusZone(const StageZonesData::BonusZone& zone) {
    GameObject* root = GameObject::Create("BonusZone");
    GameObject* floor = GameObject::Create("Floor", &root->transform());
    floor->layer = game::Layer::Ground;
    // Only the height is set here. The object stays at x 0, so the collider offset and the floor
    // shapes can use the zone's x values directly.
    floor->transform().SetPosition({0, zone.groundY});
    // The box spans the zone and hangs below the ground line. From -40 to 0 with a depth of 2, it
    // is 40 by 2, centred at (-20, -1), with its top edge at groundY.
    AddCollider(floor, {zone.to - zone.from, zone.depth}, {(zone.from + zone.to) / 2, -zone.depth / 2}, false);
    AddShapes(floor, FloorShapes(zone), "ground");
    BuildCoins(zone, root);
    GameObject* end = BuildPortal("EndBonusZonePortal", "bonusEnd", {zone.endPortalAt, zone.groundY});
    end->transform().SetParent(&root->transform(), true);
    end->AddComponent<GameScripts::EndBonusZonePortal>();
    return root;
}

// Music and bonus zone come before the name check, so a stage without an end portal still gets
// both.
void StageZones::Build(const StageZonesData& data) {
    BuildMusic();
    if (data.hasBonusZone) BuildBonusZone(data.bonusZone);
    if (data.portalName.empty()) return;
    GameObject* portal = BuildPortal(data.portalName, data.portalKind == StageZonesData::PortalKind::Tutorial
                                                          ? "tutorial" : "stage",
                                     {0, data.portalY});
    if (data.portalKind == StageZonesData::PortalKind::Tutorial) {
        portal->AddComponent<GameScripts::EndTutorialZonePortal>();
        GameScripts::PanelGamePlayTutorial::Build();  // the stage that ends in the menu is the one that teaches
    } else
        portal->AddComponent<GameScripts::LevelPortal>()->nextZone = data.nextZone;
    portal->SetActive(false);  // until the level flow places it
}

}  // namespace game
