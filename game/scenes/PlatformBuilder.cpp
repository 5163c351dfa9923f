/*
 * Reads the platform table and builds every platform in it as a parked object with ledges, props,
 * item slots and enemies. PlatformSet::Read turns the content into layouts plus one shared look,
 * dropping entries it cannot use, and PlatformBuilder::Build then calls BuildOne for each copy of
 * each layout. Each ledge picks a slab function by style, which appends shapes to a list that
 * GrassLip completes. All coordinates are local to the platform, so moving its root moves
 * everything.
 */
#include "game/scenes/PlatformBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/run/Bounds2D.h"
#include "game/run/PlatformController.h"
#include "game/run/SpawnEnemyOnPlatform.h"
#include "game/run/SpawnItemPooling.h"
#include "game/scenes/StageSceneryBuilder.h"

namespace game {

using engine::Color;
using engine::ContentFile;
using engine::GameObject;
using engine::Shape;
using engine::Vec2;
using Node = ContentFile::Node;

namespace {

// Far from anything, for the moment between being built and hiding itself.
constexpr Vec2 kParked{-1000, -1000};

// Unknown text is reported here and comes back as None. The callers skip None, so a bad key costs
// one entry and not the whole layout.
CustomPool::PoolKey ReadKey(const Node& n) {
    std::string text = n.String();
    auto key = CustomPool::PoolKeyFromString(text);
    if (!key) n.Fail("no pool key \"" + text + "\"");
    return key.value_or(CustomPool::PoolKey::None);
}

// A ledge is at least a step wide and never wider than a view or two.
constexpr engine::ContentFile::Range kLedgeWidth{0.25, 40};
constexpr engine::ContentFile::Range kLedgeHeight{-10, 10};

PlatformSet::Ledge ReadLedge(const Node& n) {
    PlatformSet::Ledge ledge;
    ledge.x = n.Float("x", 0);
    // The fallback of 0 lies outside the allowed range and marks a ledge without a usable width;
    // ReadLayout drops such ledges.
    ledge.width = n["width"].Float(kLedgeWidth, 0);
    ledge.height = n["height"].Float(kLedgeHeight, 0);
    std::string style = n.String("style", "stone");
    // Stone is never assigned: it relies on the default style of Ledge. A new style needs a branch
    // here and a case in BuildLedge.
    if (style == "wood") ledge.style = PlatformSet::Style::Wood;
    else if (style == "crypt") ledge.style = PlatformSet::Style::Crypt;
    else if (style == "sandstone") ledge.style = PlatformSet::Style::Sandstone;
    else if (style == "basalt") ledge.style = PlatformSet::Style::Basalt;
    else if (style != "stone") n["style"].Fail("unknown style \"" + style + "\"; stone is used");
    return ledge;
}

// A slot whose keys all fail is still returned, with an empty list.
PlatformSet::ItemSlot ReadSlot(const Node& n) {
    PlatformSet::ItemSlot slot;
    slot.at = n["at"].Vector2();
    Node keys = n["keys"];
    for (size_t i = 0; i < keys.size(); ++i)
        if (auto key = ReadKey(keys[i]); key != CustomPool::PoolKey::None) slot.keys.push_back(key);
    return slot;
}

PlatformSet::Layout ReadLayout(const Node& n) {
    PlatformSet::Layout layout;
    layout.name = n["name"].String("Platform");
    layout.count = n.Int("count", engine::ContentFile::Range{1, 20}, 1);
    Node ledges = n["ledges"];
    for (size_t i = 0; i < ledges.size(); ++i)
        if (auto ledge = ReadLedge(ledges[i]); ledge.width > 0) layout.ledges.push_back(ledge);
    // Only reports the problem. The layout is still returned, and PlatformSet::Read leaves it out
    // because it has no ledges.
    if (layout.ledges.empty()) ledges.Fail("expected at least one ledge");
    Node slots = n["itemSlots"];
    // Slots, enemies, spawn offsets and props are optional, so each is tested for presence before
    // it is read.
    if (slots.exists())
        for (size_t i = 0; i < slots.size(); ++i) layout.itemSlots.push_back(ReadSlot(slots[i]));
    Node enemies = n["enemies"];
    if (enemies.exists())
        for (size_t i = 0; i < enemies.size(); ++i)
            if (auto kind = ReadKey(enemies[i]["kind"]); kind != CustomPool::PoolKey::None)
                layout.enemies.push_back({kind, enemies[i]["at"].Vector2()});
    Node offsets = n["enemySpawnOffsets"];
    if (offsets.exists())
        for (size_t i = 0; i < offsets.size(); ++i) layout.enemySpawnOffsets.push_back(offsets[i].Vector2());
    if (n.Has("props")) layout.props = StageSceneryBuilder::ReadShapes(n["props"]);
    return layout;
}

// The values are matched to the fields of Look by position, so this order must follow the struct.
// Only the glow has a default, an orange, since basalt is the one slab that uses it.
PlatformSet::Look ReadLook(const Node& n) {
    return {n["stone"].Colour(),    n["stoneDark"].Colour(), n["soil"].Colour(),  n["wood"].Colour(),
            n["woodDark"].Colour(), n["lip"].Colour(),       n["lipTip"].Colour(),
            n.Has("glow") ? n["glow"].Colour() : Color{1, 0.45f, 0.1f, 1}};
}

// ---- the look of a ledge ----

// A floating rock: a flat top, a rough underside narrowing to a point, a few darker stones on its face.
void StoneSlab(const PlatformSet::Ledge& l, const PlatformSet::Look& look, std::vector<Shape>& out) {
    float x0 = l.x, x1 = l.x + l.width, h = l.height, w = l.width;
    std::vector<Vec2> body{{x0, h}, {x0 + 0.08f, h - 0.42f}};
    const float drops[] = {0.55f, 0.78f, 0.7f, 1.0f, 0.86f, 1.15f, 0.9f, 0.74f, 0.6f};
    constexpr int kDrops = static_cast<int>(sizeof drops / sizeof drops[0]);
    // Nine points divide the width into ten equal parts, running left to right from the left edge
    // that opens the outline. Taper is 1 at the middle and 0.6 at the outer points, and ledges
    // narrower than 6 get shallower drops. At the middle of a ledge 6 wide the depth is 0.42 +
    // 0.86 = 1.28; at width 3 it is 0.42 + 0.43 = 0.85.
    for (int i = 0; i < kDrops; ++i) {
        float k = static_cast<float>(i + 1) / static_cast<float>(kDrops + 1);
        float taper = 1.f - 0.5f * std::abs(k - 0.5f) * 2.f;  // deepest near the middle
        body.push_back({x0 + w * k, h - 0.42f - drops[i] * taper * std::min(1.f, w / 6.f)});
    }
    body.push_back({x1 - 0.08f, h - 0.42f});
    body.push_back({x1, h});
    out.push_back(Shape::Polygon(std::move(body), look.stone));
    Shape soil = Shape::Polygon(
        {{x0, h - 0.08f}, {x1, h - 0.08f}, {x1 - 0.05f, h - 0.36f}, {x0 + 0.05f, h - 0.36f}}, look.soil);
    soil.rim = false;
    out.push_back(soil);
    for (float k : {0.3f, 0.62f}) {
        float x = x0 + w * k, top = h - 0.6f;
        Shape root =
            Shape::Capsule({x, top}, {x + 0.12f, top - 0.45f - 0.2f * k}, 0.035f, look.soil.Shade(0.7f));
        root.rim = false;
        out.push_back(root);
    }
    for (float k : {0.22f, 0.55f, 0.8f}) {
        // The half-width grows with the ledge, 0.24 at width 4, until it stops at 0.35, so wide
        // ledges do not get stretched stones.
        Shape stone =
            Shape::Ellipse({x0 + w * k, h - 0.5f}, {std::min(0.35f, w * 0.06f), 0.13f}, look.stoneDark);
        stone.rim = false;
        out.push_back(stone);
    }
}

// A wooden deck: boards side by side, with two posts hanging below like the stumps of old supports.
void WoodSlab(const PlatformSet::Ledge& l, const PlatformSet::Look& look, std::vector<Shape>& out) {
    float x0 = l.x, x1 = l.x + l.width, h = l.height;
    constexpr float kDeck = 0.42f, kBoard = 0.55f;
    for (float k : {0.22f, 0.78f}) {
        float x = x0 + l.width * k;
        out.push_back(Shape::Polygon({{x - 0.14f, h - kDeck},
                                      {x + 0.14f, h - kDeck},
                                      {x + 0.1f, h - 1.05f},
                                      {x, h - 1.2f},
                                      {x - 0.1f, h - 1.05f}},
                                     look.woodDark));
    }
    out.push_back(Shape::Box({(x0 + x1) / 2, h - kDeck / 2}, {l.width, kDeck}, look.wood));
    // Stopping 0.2 short of the end avoids a sliver of a last board. A ledge 2 wide gets seams at
    // 0.55, 1.1 and 1.65, which leaves a last board of 0.35.
    for (float x = x0 + kBoard; x < x1 - 0.2f; x += kBoard) {
        Shape seam = Shape::Box({x, h - kDeck / 2}, {0.04f, kDeck * 0.8f}, look.woodDark);
        seam.outline = seam.rim = false;
        out.push_back(seam);
    }
}

// A crypt lid: dressed blocks in a row, their joints cut, a carved band along the face.
void CryptSlab(const PlatformSet::Ledge& l, const PlatformSet::Look& look, std::vector<Shape>& out) {
    float x0 = l.x, x1 = l.x + l.width, h = l.height;
    constexpr float kFace = 0.62f, kBlock = 1.1f;
    out.push_back(Shape::Box({(x0 + x1) / 2, h - kFace / 2}, {l.width, kFace}, look.stone));
    // The darker underside starts exactly where the face ends and narrows by 0.3 on each side as
    // it goes down 0.3.
    out.push_back(Shape::Polygon({{x0 + 0.15f, h - kFace}, {x1 - 0.15f, h - kFace}, {x1 - 0.45f, h - kFace - 0.3f},
                                  {x0 + 0.45f, h - kFace - 0.3f}},
                                 look.stoneDark));
    Shape band = Shape::Box({(x0 + x1) / 2, h - 0.4f}, {l.width - 0.2f, 0.07f}, look.stoneDark);
    band.outline = band.rim = false;
    out.push_back(band);
    // The first joint lies one block in, and none falls within 0.3 of the right end: a ledge 4
    // wide is cut at 1.1, 2.2 and 3.3.
    for (float x = x0 + kBlock; x < x1 - 0.3f; x += kBlock) {
        Shape joint = Shape::Box({x, h - kFace / 2}, {0.05f, kFace * 0.9f}, look.stoneDark.Shade(0.8f));
        joint.outline = joint.rim = false;
        out.push_back(joint);
    }
}

// Layered sandstone: bands of a warm rock, the lowest one worn back, with a broken drum hanging below.
void SandstoneSlab(const PlatformSet::Ledge& l, const PlatformSet::Look& look, std::vector<Shape>& out) {
    float x0 = l.x, x1 = l.x + l.width, h = l.height;
    out.push_back(Shape::Polygon({{x0, h}, {x1, h}, {x1 - 0.1f, h - 0.3f}, {x1 - 0.3f, h - 0.6f},
                                  {x0 + 0.3f, h - 0.6f}, {x0 + 0.1f, h - 0.3f}},
                                 look.stone));
    Shape band = Shape::Box({(x0 + x1) / 2, h - 0.3f}, {l.width - 0.2f, 0.06f}, look.stoneDark);
    band.outline = band.rim = false;
    out.push_back(band);
    // The drum's half-width follows the ledge, 0.72 at width 4, and is capped at 0.9 from width 5
    // on. Its top at h - 0.6 meets the bottom of the rock above.
    float mid = (x0 + x1) / 2, drum = std::min(0.9f, l.width * 0.18f);
    out.push_back(Shape::Polygon({{mid - drum, h - 0.6f}, {mid + drum, h - 0.6f}, {mid + drum * 0.9f, h - 1.1f},
                                  {mid + drum * 0.3f, h - 1.25f}, {mid - drum * 0.5f, h - 1.05f},
                                  {mid - drum * 0.9f, h - 1.15f}},
                                 look.stoneDark));
}

// A basalt shelf: black rock with a jagged underside and lava glowing in its cracks.
void BasaltSlab(const PlatformSet::Ledge& l, const PlatformSet::Look& look, std::vector<Shape>& out) {
    float x0 = l.x, x1 = l.x + l.width, h = l.height, w = l.width;
    std::vector<Vec2> body{{x0, h}, {x0 + 0.1f, h - 0.4f}};
    // About one spike for every 1.2 of width, with at least two: a ledge 5 wide gets four.
    int spikes = std::max(2, static_cast<int>(w / 1.2f));
    for (int i = 0; i < spikes; ++i) {
        float k0 = (static_cast<float>(i) + 0.5f) / static_cast<float>(spikes);
        // Tips alternate between 1.3 and 1.0 below the top, starting with the long one, and each
        // is followed by a notch at 0.45. With four spikes on a width of 5, the first tip is at x0
        // + 0.625 and its notch at x0 + 1.15. The 0.1 taken off keeps the last notch inside the
        // right edge.
        body.push_back({x0 + w * k0, h - 0.75f - ((i % 2) ? 0.25f : 0.55f)});
        body.push_back({x0 + w * (static_cast<float>(i) + 1.f) / static_cast<float>(spikes) - 0.1f, h - 0.45f});
    }
    body.push_back({x1, h});
    out.push_back(Shape::Polygon(std::move(body), look.stone));
    for (float k : {0.25f, 0.6f, 0.85f}) {
        float x = x0 + w * k;
        Shape crack = Shape::Polygon({{x - 0.05f, h - 0.12f}, {x + 0.06f, h - 0.12f}, {x + 0.16f, h - 0.38f},
                                      {x + 0.02f, h - 0.55f}, {x - 0.08f, h - 0.34f}},
                                     look.glow);
        crack.outline = crack.rim = false;
        out.push_back(crack);
    }
}

// The grass lip along a ledge's top, hanging a little over both ends.
void GrassLip(const PlatformSet::Ledge& l, const PlatformSet::Look& look, std::vector<Shape>& out) {
    // The overhang of 0.06 at each end is art only; the collider in BuildLedge keeps the plain
    // ledge width.
    float x0 = l.x - 0.06f, x1 = l.x + l.width + 0.06f, h = l.height;
    std::vector<Vec2> lip{{x0, h - 0.16f}, {x1, h - 0.16f}};
    int blades = std::max(3, static_cast<int>(l.width * 5));
    float step = (x1 - x0) / static_cast<float>(blades);
    // The lower edge was laid from left to right, so the blades run back from right to left;
    // counting upwards would make the outline cross itself. Each blade adds its right foot and
    // then its tip, and every third tip is taller. A ledge 2 wide has ten blades, with numbers 9,
    // 6 and 3 the tall ones.
    for (int i = blades; i > 0; --i) {
        float right = x0 + step * static_cast<float>(i);
        lip.push_back({right, h + 0.02f});
        lip.push_back({right - step * 0.5f, h + ((i % 3) == 0 ? 0.2f : 0.12f)});
    }
    lip.push_back({x0, h + 0.02f});
    Shape grass = Shape::Polygon(std::move(lip), look.lip);
    out.push_back(grass);
    for (float x : {x0 + 0.05f, x1 - 0.05f}) {
        Shape tuft = Shape::Ellipse({x, h - 0.2f}, {0.09f, 0.16f}, look.lipTip);
        tuft.rim = false;
        out.push_back(tuft);
    }
}

// The object is given no position of its own, because the shapes and the collider offset already
// contain the ledge's x and height. Placing it as well would shift the ledge twice.
GameObject* BuildLedge(const PlatformSet::Ledge& ledge, const PlatformSet::Look& look,
                       engine::Transform* parent, size_t index) {
    GameObject* go = GameObject::Create("Ledge_" + std::to_string(index), parent);
    go->layer = game::Layer::Platform;
    std::vector<Shape> shapes;
    switch (ledge.style) {
        case PlatformSet::Style::Stone: StoneSlab(ledge, look, shapes); break;
        case PlatformSet::Style::Wood: WoodSlab(ledge, look, shapes); break;
        case PlatformSet::Style::Crypt: CryptSlab(ledge, look, shapes); break;
        case PlatformSet::Style::Sandstone: SandstoneSlab(ledge, look, shapes); break;
        case PlatformSet::Style::Basalt: BasaltSlab(ledge, look, shapes); break;
    }
    GrassLip(ledge, look, shapes);
    auto* renderer = go->AddComponent<engine::ShapeRenderer>();
    game::SortingLayers::Set(*renderer, "platforms");
    renderer->SetShapes(std::move(shapes));
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({ledge.width, PlatformBuilder::kSlabThickness});
    // Lowering the centre by half the thickness keeps the walking surface exactly at the ledge's
    // height, however thick the slab is. A ledge at x 1 with width 4 has its centre at x 3.
    box->SetOffset({ledge.x + ledge.width / 2, ledge.height - PlatformBuilder::kSlabThickness / 2});
    box->SetOneWay(true);  // the hero runs under ledges and jumps up through them
    return go;
}

void BuildProps(const PlatformSet::Layout& layout, GameObject* platform) {
    if (layout.props.empty()) return;
    GameObject* go = GameObject::Create("Props", &platform->transform());
    auto* renderer = go->AddComponent<engine::ShapeRenderer>();
    game::SortingLayers::Set(*renderer, "platforms");
    // Props share the ledges' sorting layer, so only this order sets them apart from the slabs.
    renderer->sortingOrder = -1;
    renderer->SetShapes(layout.props);
}

void BuildSlots(const PlatformSet::Layout& layout, GameObject* platform) {
    for (size_t i = 0; i < layout.itemSlots.size(); ++i) {
        GameObject* go = GameObject::Create("ItemSlot_" + std::to_string(i), &platform->transform());
        go->transform().SetLocalPosition(layout.itemSlots[i].at);
        go->AddComponent<GameScripts::SpawnItemPooling>()->listItemSpawn = layout.itemSlots[i].keys;
    }
}

void BuildEnemies(const PlatformSet::Layout& layout, GameObject* platform,
                  const PlatformBuilder::EnemyFactory& make) {
    // Without a factory the platform is built with no enemies. A factory may also return null for
    // a kind, and that enemy is skipped.
    if (!make) return;
    for (const auto& enemy : layout.enemies)
        if (GameObject* go = make(enemy.kind, &platform->transform()))
            go->transform().SetLocalPosition(enemy.at);
}

}  // namespace

// Measures from the platform's origin to the furthest right end, not from the first ledge: ledges
// at x 2 with width 4 and x 5 with width 3 give 8.
float PlatformSet::Layout::width() const {
    float right = 0;
    for (const Ledge& l : ledges) right = std::max(right, l.x + l.width);
    return right;
}

// Starts from 0, so a platform whose ledges all lie below its origin has a top of 0, not a
// negative one.
float PlatformSet::Layout::top() const {
    float top = 0;
    for (const Ledge& l : ledges) top = std::max(top, l.height);
    return top;
}

PlatformSet PlatformSet::Load(const std::string& path) {
    return ContentFile::LoadWith(path, &Read);
}

PlatformSet PlatformSet::Read(ContentFile& file) {
    PlatformSet set;
    Node root = file.Root();
    set.look = ReadLook(root["look"]);
    Node platforms = root["platforms"];
    // A layout left without ledges is dropped here, after ReadLayout has reported it, so the
    // builder only gets platforms with something to stand on.
    for (size_t i = 0; i < platforms.size(); ++i)
        if (Layout layout = ReadLayout(platforms[i]); !layout.ledges.empty())
            set.platforms.push_back(std::move(layout));
    return set;
}

std::vector<GameScripts::PlatformController*> PlatformBuilder::Build(const std::string& path,
                                                                     const EnemyFactory& enemies) {
    return Build(PlatformSet::Load(path), enemies);
}

std::vector<GameScripts::PlatformController*> PlatformBuilder::Build(const PlatformSet& set,
                                                                     const EnemyFactory& enemies) {
    // Results follow the order of the table, with copies of one layout next to each other. Each
    // copy is a separate object with its own children.
    std::vector<GameScripts::PlatformController*> built;
    for (const auto& layout : set.platforms)
        for (int copy = 0; copy < layout.count; ++copy) built.push_back(BuildOne(layout, set.look, enemies));
    return built;
}

GameScripts::PlatformController* PlatformBuilder::BuildOne(const PlatformSet::Layout& layout,
                                                           const PlatformSet::Look& look,
                                                           const EnemyFactory& enemies) {
    // Stays in scope until the function returns, so it covers the creation of every child and
    // component below. Keep it ahead of the first Create.
    WakeTogether hold;
    GameObject* go = GameObject::Create(layout.name);
    // The root is moved away before any child exists, so ledges and enemies are created under the
    // parked platform and not at the scene's origin.
    go->transform().SetPosition(kParked);
    auto* platform = go->AddComponent<GameScripts::PlatformController>();
    // The bounds come from the ledges alone; props and the overhanging grass do not widen them.
    platform->bound = go->AddComponent<GameScripts::Bounds2D>(Vec2{layout.width(), layout.top()});
    for (size_t i = 0; i < layout.ledges.size(); ++i) BuildLedge(layout.ledges[i], look, &go->transform(), i);
    BuildProps(layout, go);
    BuildSlots(layout, go);
    BuildEnemies(layout, go, enemies);
    go->AddComponent<GameScripts::SpawnEnemyOnPlatform>()->listEnemySpawnPos = layout.enemySpawnOffsets;
    return platform;
}

}  // namespace game
