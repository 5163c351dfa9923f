/*
 * Turns a scenery file into the objects of a stage: parallax layers, ambient effects and the
 * ground, and separately builds the run's camera rig. Reading and building are two passes.
 * StageSceneryData::Read first gathers plain data, with each authored entry expanded into simple
 * shapes, and StageSceneryBuilder::Build then creates the objects from it. Layers and ambient
 * effects hang under one parallax object as its followers, while the ground has its own
 * controller. The shape reader is also open to other builders through ReadShapes.
 */
#include "game/scenes/StageSceneryBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/audio/SoundPlay.h"
#include "game/audio/SoundSets.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/player/TouchLayout.h"
#include "game/run/Bounds2D.h"
#include "game/run/CameraController.h"
#include "game/run/GroundController.h"
#include "game/run/ParallaxController.h"
#include "game/run/RandomEvironmentEfx.h"

namespace game {

using engine::Color;
using engine::ContentFile;
using engine::GameObject;
using engine::Shape;
using engine::Vec2;
using Node = ContentFile::Node;

namespace {

// A small seeded generator, so authored composites come out the same every time without touching the
// game's own random sequence.
class Scatter {
public:
    // Seed 0 works too: the state then starts at 1.
    explicit Scatter(uint32_t seed) : _state(seed * 2654435761u + 1u) {}
    // The state wraps at 32 bits, which unsigned arithmetic defines, so a seed gives the same
    // sequence on each platform.
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        // The upper 24 bits are used because the low bits of such a generator repeat quickly. They
        // fit a float exactly, so the result runs from 0 up to but not including 1.
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }
    // Takes one number from the sequence per call. Adding, dropping or reordering calls changes
    // the look of the composites drawn with the same seed.
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t _state;
};

// The caller's arguments are defaults for the shape type; the entry's own "outline" and "rim"
// override them.
Shape Styled(Shape s, const Node& n, bool outline = true, bool rim = true) {
    s.outline = n.Bool("outline", outline);
    s.rim = n.Bool("rim", rim);
    return s;
}

std::vector<Vec2> Points(const Node& list) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list[i].Vector2());
    return out;
}

// Catmull-Rom through the points, `steps` pieces per span (1 keeps the corners).
std::vector<Vec2> Smooth(const std::vector<Vec2>& p, int steps) {
    // A curve needs at least 3 points; a shorter list comes back as it is.
    if (steps <= 1 || p.size() < 3) return p;
    std::vector<Vec2> out;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // The end points stand in for their missing neighbours: the first span uses p[0] twice and
        // the last span uses the final point twice.
        Vec2 p0 = p[i ? i - 1 : 0], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
        // A span stops short of its end point, which the next span adds as its own start (t = 0
        // gives p1 exactly). Five points at 4 steps make 4 x 4 + 1 = 17 points.
        for (int s = 0; s < steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
                           (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
                          0.5f);
        }
    }
    // No span follows the last one, so its end point is added here.
    out.push_back(p.back());
    return out;
}

// Tiles meet edge to edge, so shapes that run to a tile's ends take their dark outline on the top only:
// a darker copy raised by the outline's width, under the fill.
void TopEdged(Shape s, const Node& n, bool rim, std::vector<Shape>& out) {
    engine::ShapeStyle style;
    if (n.Bool("outline", true)) {
        // The copy must be pushed before the fill, because later shapes cover earlier ones. Points
        // move up and not sideways, so no dark seam shows where two tiles meet.
        Shape edge = s;
        for (Vec2& p : edge.points) p.y += style.outlineWidth;
        edge.fill = s.fill.Shade(style.outlineShade);
        edge.outline = edge.rim = false;
        out.push_back(std::move(edge));
    }
    // Turned off whatever the entry says, since its "outline" has already been answered by the
    // raised copy.
    s.outline = false;
    s.rim = n.Bool("rim", rim);
    out.push_back(std::move(s));
}

// A skyline closed down to `bottom`: hills, dunes, the top of a ground piece.
void Ridge(const Node& n, std::vector<Shape>& out) {
    // The points should run from one end of the skyline to the other. Without "smooth" the corners
    // stay sharp.
    std::vector<Vec2> top = Smooth(Points(n["points"]), n.Int("smooth", 1));
    if (top.size() < 2) return n.Fail("a ridge needs at least 2 points");
    float bottom = n["bottom"].Float();
    // Closes the polygon with the corner below the last point and then the one below the first. In
    // the other order the closing edges would cross.
    top.push_back({top.back().x, bottom});
    top.push_back({top.front().x, bottom});
    TopEdged(Shape::Polygon(std::move(top), n["fill"].Colour()), n, true, out);
}

// A conifer: a trunk and tiers of boughs in one jagged outline.
void Pine(const Node& n, std::vector<Shape>& out) {
    Vec2 base = n["base"].Vector2();
    // The width is halved here, so half is the reach of the lowest boughs to either side of the
    // trunk.
    float height = n["height"].Float(3), half = n["width"].Float(1.5f) / 2;
    int tiers = n.Int("tiers", engine::ContentFile::Range{1, 8}, 4);
    Color fill = n["fill"].Colour();
    float trunkHeight = height * 0.18f;
    // The box is placed by its centre, so half the trunk's height is added to stand it on the
    // base. At the default size the trunk is 0.21 wide and 0.54 tall.
    out.push_back(Styled(Shape::Box(base + Vec2{0, trunkHeight / 2}, {half * 0.28f, trunkHeight},
                                    n.Has("trunk") ? n["trunk"].Colour() : fill.Shade(0.7f)),
                         n, true, false));
    // The boughs begin at 70 % of the trunk's height, so they overlap its upper part and leave no
    // gap. For a height of 3 and 4 tiers, they span 2.622 and each tier takes about 0.66.
    float top = base.y + height, bottom = base.y + trunkHeight * 0.7f,
          step = (top - bottom) / static_cast<float>(tiers);
    // Holds the right half of the outline, from the tip downwards.
    std::vector<Vec2> right{{base.x, top}};
    for (int i = 1; i <= tiers; ++i) {
        float y = top - step * static_cast<float>(i);
        // Tiers widen towards the ground: with 4 tiers the first reaches 51 % of half and the last
        // the full half.
        float w = half * (0.35f + 0.65f * static_cast<float>(i) / static_cast<float>(tiers));
        right.push_back({base.x + w, y});
        // The notch under a tier goes in to 45 % of its width and slightly up, which makes the
        // jagged edge. The last tier has none, as the flat underside closes the shape there.
        if (i < tiers) right.push_back({base.x + w * 0.45f, y + step * 0.2f});
    }
    std::vector<Vec2> outline = right;
    // Mirrors the right half from the bottom up and stops before index 0, so the tip is not
    // repeated. Four tiers give 8 points on the right and 15 in all.
    for (size_t i = right.size(); i-- > 1;) outline.push_back({2 * base.x - right[i].x, right[i].y});
    out.push_back(Styled(Shape::Polygon(std::move(outline), fill), n));
}

// A fern clump: fronds fanning up from one point, arching outward.
void Fern(const Node& n, std::vector<Shape>& out) {
    Vec2 base = n["base"].Vector2();
    float size = n["size"].Float(1);
    int fronds = n.Int("fronds", engine::ContentFile::Range{1, 12}, 5);
    float spread = n.Float("spread", 140);
    Color fill = n["fill"].Colour();
    for (int i = 0; i < fronds; ++i) {
        // k runs from 0 to 1 across the fan. A single frond takes the middle, which stands it
        // upright and avoids a division by zero.
        float k = fronds == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(fronds - 1);
        // With the default spread of 140, the first frond points to 160 degrees, up and left, and
        // the last to 20 degrees, up and right.
        float angle = 90 + spread * (0.5f - k);
        // The middle frond gets the full size and the outermost ones 75 % of it.
        float length = size * (0.75f + 0.25f * std::sin(k * engine::Mathf::PI));
        float rad = angle * engine::Mathf::Deg2Rad;
        Vec2 dir{std::cos(rad), std::sin(rad)};
        Color shade = fill.Shade(0.9f + 0.2f * k);
        // The ellipse's centre lies half a length out along the frond, so its near end touches the
        // base.
        out.push_back(Styled(
            Shape::Ellipse(base + dir * (length * 0.5f), {length * 0.5f, length * 0.11f}, shade, angle), n,
            true, true));
    }
}

// A strip of grass blades along y, `height` tall, `depth` deep below y.
void Grass(const Node& n, std::vector<Shape>& out) {
    float x0 = n["from"].Float(), x1 = n["to"].Float(), y = n["y"].Float();
    float height = n.Float("height", 0.2f), depth = n.Float("depth", 0.15f);
    // By default there are 4 blades per unit of length: a strip from 0 to 10 gets 40. The lower
    // limit of 1 keeps the step's division valid.
    int blades = std::clamp(n.Int("blades", static_cast<int>((x1 - x0) * 4)), 1, 400);
    Scatter scatter(static_cast<uint32_t>(n.Int("seed", 1)));
    // The bottom edge goes left to right and the blades are then added right to left, so the
    // outline runs round once without crossing itself.
    std::vector<Vec2> pts{{x0, y - depth}, {x1, y - depth}};
    float step = (x1 - x0) / static_cast<float>(blades);
    for (int i = blades; i > 0; --i) {
        float right = x0 + step * static_cast<float>(i);
        pts.push_back({right, y});
        // The tip lies 30 to 70 % of a step left of the blade's right foot, at 55 to 100 % of the
        // height. With a step of 0.25, a foot at 10 has its tip between 9.825 and 9.925.
        pts.push_back({right - step * scatter.Range(0.3f, 0.7f), y + height * scatter.Range(0.55f, 1.f)});
    }
    // The left foot of the last blade, straight above the corner the outline began with.
    pts.push_back({x0, y});
    TopEdged(Shape::Polygon(std::move(pts), n["fill"].Colour()), n, false, out);
}

// Small dots scattered over an area: stars, pebbles, sparkles.
void Stars(const Node& n, std::vector<Shape>& out) {
    // "size" is a range of radii, the smallest in x and the largest in y.
    Vec2 from = n["from"].Vector2(), to = n["to"].Vector2(), size = n["size"].Vector2({0.03f, 0.06f});
    int count = n.Int("count", engine::ContentFile::Range{0, 400}, 10);
    Scatter scatter(static_cast<uint32_t>(n.Int("seed", 1)));
    Color fill = n["fill"].Colour();
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the two draws, x before y. Each dot takes four draws in all, so
        // raising "count" adds dots without moving the earlier ones.
        Vec2 at{scatter.Range(from.x, to.x), scatter.Range(from.y, to.y)};
        float r = scatter.Range(size.x, size.y);
        // Scales the authored alpha, so a half transparent fill ends up between 0.25 and 0.5.
        Color c = fill.WithAlpha(fill.a * scatter.Range(0.5f, 1.f));
        out.push_back(Styled(Shape::Ellipse(at, {r, r}, c), n, false, false));
    }
}

// Appends to the list and may add several shapes for one entry, or none when it does not read. The
// order of the entries is the drawing order, back to front.
void ReadShape(const Node& n, std::vector<Shape>& out) {
    std::string type = n["type"].String();
    if (type == "rect") {
        out.push_back(Styled(Shape::Box(n["center"].Vector2(), n["size"].Vector2(), n["fill"].Colour(),
                                        n.Float("rotation", 0)),
                             n));
    } else if (type == "gradient") {
        // A gradient takes no "outline" or "rim" from its entry, unlike the other simple shapes.
        out.push_back(Shape::Gradient(n["center"].Vector2(), n["size"].Vector2(), n["bottom"].Colour(),
                                      n["top"].Colour()));
    } else if (type == "ellipse") {
        out.push_back(Styled(Shape::Ellipse(n["center"].Vector2(), n["radii"].Vector2(), n["fill"].Colour(),
                                            n.Float("rotation", 0)),
                             n));
    } else if (type == "polygon") {
        std::vector<Vec2> pts = Points(n["points"]);
        if (pts.size() < 3) return n.Fail("a polygon needs at least 3 points");
        out.push_back(Styled(Shape::Polygon(std::move(pts), n["fill"].Colour()), n));
    } else if (type == "capsule") {
        out.push_back(Styled(
            Shape::Capsule(n["a"].Vector2(), n["b"].Vector2(), n["radius"].Float(0.1f), n["fill"].Colour()),
            n));
    } else if (type == "ridge") {
        Ridge(n, out);
    } else if (type == "pine") {
        Pine(n, out);
    } else if (type == "fern") {
        Fern(n, out);
    } else if (type == "grass") {
        Grass(n, out);
    } else if (type == "stars") {
        Stars(n, out);
    } else if (!type.empty()) {
        // Reached for a type that is written but not known; an empty one adds nothing and gets no
        // message here.
        n["type"].Fail("unknown shape \"" + type + "\"");
    }
}

using Looks = std::map<std::string, Node>;

// A tile's shapes: its own list, or a named look of the file's "looks".
StageSceneryData::Tile ReadTile(const Node& n, const Looks& looks) {
    StageSceneryData::Tile tile;
    tile.width = n["width"].Float(0);
    // The tile is still returned so that its other fields are checked too; ReadTiles drops it
    // afterwards by its width.
    if (tile.width <= 0) n["width"].Fail("expected a width above 0");
    if (n.Has("look")) {
        std::string name = n["look"].String();
        auto it = looks.find(name);
        if (it == looks.end())
            n["look"].Fail("no look named \"" + name + "\"");
        else
            tile.shapes = StageSceneryBuilder::ReadShapes(it->second);
    }
    // A tile may have both a look and shapes of its own. Its own come after the look's and so are
    // drawn over them.
    if (n.Has("shapes")) {
        std::vector<Shape> own = StageSceneryBuilder::ReadShapes(n["shapes"]);
        tile.shapes.insert(tile.shapes.end(), own.begin(), own.end());
    }
    return tile;
}

std::vector<StageSceneryData::Tile> ReadTiles(const Node& list, const Looks& looks) {
    std::vector<StageSceneryData::Tile> tiles;
    // Tiles without a positive width are left out, because the tiles of a row are laid side by
    // side by their widths.
    for (size_t i = 0; i < list.size(); ++i)
        if (StageSceneryData::Tile t = ReadTile(list[i], looks); t.width > 0) tiles.push_back(std::move(t));
    return tiles;
}

StageSceneryData::Layer ReadLayer(const Node& n, const Looks& looks) {
    StageSceneryData::Layer layer;
    layer.name = n["name"].String("Layer");
    layer.sortingLayer = n["sortingLayer"].String("Default");
    // An unknown sorting layer is reported and replaced, so the scenery layer is still built, on
    // "Default".
    if (!game::SortingLayers::Has(layer.sortingLayer)) {
        n["sortingLayer"].Fail("no sorting layer \"" + layer.sortingLayer + "\"");
        layer.sortingLayer = "Default";
    }
    layer.parallaxScales = n.Float("parallaxScales", 1);
    layer.offsetMoveX = n.Float("offsetMoveX", 0);
    layer.y = n.Float("y", 0);
    layer.tiles = ReadTiles(n["tiles"], looks);
    return layer;
}

StageSceneryData::Ground ReadGround(const Node& n, const Looks& looks) {
    StageSceneryData::Ground g;
    g.spawnPos = n["spawnPos"].Vector2();
    g.visibleGround = n.Int("visibleGround", 3);
    g.cullOffsetX = n.Float("cullOffsetX", 5);
    g.depth = n.Float("depth", 2);
    g.pieces = ReadTiles(n["pieces"], looks);
    // The message does not stop the load: the ground is returned without pieces.
    if (g.pieces.empty()) n["pieces"].Fail("expected at least one ground piece");
    return g;
}

StageSceneryData::Effect ReadEffect(const Node& n) {
    StageSceneryData::Effect e;
    e.name = n["name"].String("Effect");
    e.at = n["at"].Vector2();
    e.box = n["box"].Vector2({1, 1});
    // Gravity and spin are optional, and leaving them out means zero.
    e.gravity = n.Has("gravity") ? n["gravity"].Vector2() : Vec2{};
    e.lifetime = n["lifetime"].Vector2({1, 1});
    e.speed = n["speed"].Vector2({1, 1});
    e.size = n["size"].Vector2({0.1f, 0.1f});
    e.spin = n.Has("spin") ? n["spin"].Vector2() : Vec2{};
    // The two entries are the ends of the range for a particle's start colour.
    e.colourMin = n["colours"][0].Colour();
    e.colourMax = n["colours"][1].Colour();
    e.rate = n.Float("rate", 5);
    e.direction = n.Float("direction", 90);
    e.spread = n.Float("spread", 25);
    e.maxParticles = n.Int("maxParticles", engine::ContentFile::Range{1, 500}, 50);
    e.additive = n.Bool("additive", false);
    e.squares = n.String("look", "circle") == "square";
    // Each point is a fade key: x is the moment in the particle's lifetime and y the alpha at that
    // moment.
    e.fade = Points(n["fade"]);
    return e;
}

// ---- building ----

GameObject* TileObject(const std::string& name, engine::Transform* parent, const StageSceneryData::Tile& tile,
                       const std::string& sortingLayer, float height) {
    GameObject* go = GameObject::Create(name, parent);
    // The bounds carry the tile's authored width, which need not match how far its shapes reach.
    // ParallaxFollower and GroundController are given these bounds, not the object itself.
    go->AddComponent<GameScripts::Bounds2D>(Vec2{tile.width, height});
    // A tile without shapes takes up its width but gets no renderer.
    if (!tile.shapes.empty()) {
        auto* shapes = go->AddComponent<engine::ShapeRenderer>();
        game::SortingLayers::Set(*shapes, sortingLayer);
        shapes->SetShapes(tile.shapes);
    }
    return go;
}

void BuildLayer(const StageSceneryData::Layer& layer, GameScripts::ParallaxController& parallax) {
    GameObject* root = GameObject::Create("Layer_" + layer.name, &parallax.transform());
    GameScripts::ParallaxFollower follower;
    follower.parallaxScales = layer.parallaxScales;
    follower.offsetMoveX = layer.offsetMoveX;
    for (size_t i = 0; i < layer.tiles.size(); ++i) {
        GameObject* tile = TileObject(layer.name + "_" + std::to_string(i), &root->transform(),
                                      layer.tiles[i], layer.sortingLayer, 2 * 4.5f);
        tile->transform().SetLocalPosition({0, layer.y});  // the follower lays the rest out after the first
        // The order of the file's tiles becomes the order of the follower's backgrounds.
        follower.backgrounds.emplace_back(tile->GetComponent<GameScripts::Bounds2D>());
    }
    // The follower is moved into the controller, so it has to be complete by this point.
    parallax.followers.push_back(std::move(follower));
}

GameObject* BuildEffect(const StageSceneryData::Effect& e, engine::Transform* parent, Vec2 at) {
    GameObject* go = GameObject::Create(e.name, parent);
    go->transform().SetLocalPosition(at);
    // The particle limit goes in through the constructor, while the remaining settings are plain
    // fields set afterwards.
    auto* ps = go->AddComponent<engine::ParticleSystem>(e.maxParticles);
    game::SortingLayers::Set(*ps, "effects");
    // The emitter's layer moves with the view; simulating in world space keeps particles already
    // released from being dragged along with it.
    ps->simulationSpace = engine::SimulationSpace::World;
    ps->shape = engine::EmitShape::Box;
    ps->boxSize = e.box;
    ps->direction = e.direction;
    ps->angle = e.spread;
    ps->rateOverTime = e.rate;
    ps->startLifetime = {e.lifetime.x, e.lifetime.y};
    ps->startSpeed = {e.speed.x, e.speed.y};
    ps->startSize = {e.size.x, e.size.y};
    ps->angularVelocity = {e.spin.x, e.spin.y};
    // Particles start at any angle, which matters for the square look.
    ps->startRotation = {0, 360};
    ps->startColorMin = e.colourMin;
    ps->startColorMax = e.colourMax;
    ps->gravity = e.gravity;
    ps->blendMode = e.additive ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
    ps->look = e.squares ? engine::ParticleLook::Square : engine::ParticleLook::Circle;
    // The fade changes alpha and leaves the keys white, so it brings in no colour of its own
    // beside the start colours.
    for (Vec2 key : e.fade) ps->colorOverLifetime.keys.push_back({key.x, Color::White().WithAlpha(key.y)});
    go->SetActive(false);  // the environment picks one per stretch of running
    return go;
}

// The effects ride on a layer that moves with the view, so they are made where the hero is.
GameScripts::RandomEvironmentEfx* BuildEnvironment(const StageSceneryData& data,
                                                   GameScripts::ParallaxController& parallax) {
    // An empty tile: it has no shapes and so no renderer, but it does get the Bounds2D that a
    // follower needs to carry it.
    GameObject* ambient = TileObject("Ambient", &parallax.transform(), {}, "effects", 0);
    auto* environment = ambient->AddComponent<GameScripts::RandomEvironmentEfx>();
    // Effect positions are authored from the stage's origin, but Ambient sits under the parallax
    // object, which is shifted by layerOriginX. Taking the shift off cancels it: with an origin of
    // 4, an effect at x = 10 gets the local x 6.
    for (const auto& e : data.effects)
        environment->arrEfxEnvironment.emplace_back(
            BuildEffect(e, &ambient->transform(), e.at - Vec2{data.layerOriginX, 0}));
    GameScripts::ParallaxFollower follower;
    follower.parallaxScales = 1;
    follower.backgrounds.emplace_back(ambient->GetComponent<GameScripts::Bounds2D>());
    parallax.followers.push_back(std::move(follower));
    return environment;
}

GameScripts::GroundController* BuildGround(const StageSceneryData::Ground& data, GameObject* parent) {
    GameObject* root = GameObject::Create("Ground", &parent->transform());
    auto* ground = root->AddComponent<GameScripts::GroundController>();
    ground->spawnPos = data.spawnPos;
    ground->visibleGround = data.visibleGround;
    ground->cullOffsetX = data.cullOffsetX;
    // Pieces are made once, in file order, and listed for the controller, which takes them over
    // from there.
    for (size_t i = 0; i < data.pieces.size(); ++i) {
        GameObject* piece = TileObject("Ground_" + std::to_string(i), &root->transform(), data.pieces[i],
                                       "ground", data.depth);
        piece->layer = game::Layer::Ground;
        auto* box = piece->AddComponent<engine::BoxCollider2D>();
        box->SetSize({data.pieces[i].width, data.depth});
        // Puts the top of the collider at the piece's own height: with a depth of 2 the box is
        // centred at -1 and reaches from 0 down to -2. The walking surface is therefore y = 0 of
        // the piece.
        box->SetOffset({0, -data.depth / 2});
        ground->listGrounds.emplace_back(piece->GetComponent<GameScripts::Bounds2D>());
    }
    return ground;
}

// The bonus zone: a starry violet void with golden sparkles. Drawn big enough to stay crisp at full view.
std::shared_ptr<engine::Sprite> BonusBackgroundSprite() {
    // At the scale of (20, 10) the sprite covers 24 by 10, a ratio of 2.4. The texture's 1024 by
    // 432 is about 2.37, so the dots stay almost round.
    constexpr float kW = 1024, kH = 432;
    auto texture = engine::Texture::Render(static_cast<int>(kW), static_cast<int>(kH), [](engine::Canvas& c) {
        Color top, bottom, star, gold;
        Color::FromHex("#12062E", top);
        Color::FromHex("#5A2A90", bottom);
        Color::FromHex("#F4ECFF", star);
        Color::FromHex("#FFD23F", gold);
        c.FillGradientRect({0, 0, kW, kH}, top, bottom);
        // A fixed seed, so the sky has the same stars whenever it is drawn.
        Scatter scatter(7);
        for (int i = 0; i < 160; ++i)
            c.FillCircle({scatter.Range(0, kW), scatter.Range(0, kH)}, scatter.Range(1.2f, 3.2f),
                         star.WithAlpha(scatter.Range(0.35f, 1.f)));
        for (int i = 0; i < 18; ++i) {
            Vec2 at{scatter.Range(0, kW), scatter.Range(0, kH)};
            // Three discs on one spot, from wide and faint to small and solid, make the glow. The
            // solid one must come last to stay bright.
            c.FillCircle(at, 11.f, gold.WithAlpha(0.18f));
            c.FillCircle(at, 6.f, gold.WithAlpha(0.4f));
            c.FillCircle(at, 3.f, gold);
        }
    });
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->size = {1.2f, 1};  // wider than the view at the bonus scale of (20, 10)
    return sprite;
}

}  // namespace

// Begins a hold on the world that lasts as long as this object. The destructor ends it, so a build
// function releases it on each way out, exceptions included.
WakeTogether::WakeTogether() {
    engine::World::Get().BeginHold();
}
WakeTogether::~WakeTogether() {
    engine::World::Get().EndHold();
}

std::vector<Shape> StageSceneryBuilder::ReadShapes(const Node& list) {
    std::vector<Shape> out;
    // Entries are read into one shared list, so shapes from a later entry lie over those of an
    // earlier one.
    for (size_t i = 0; i < list.size(); ++i) ReadShape(list[i], out);
    return out;
}

StageSceneryData StageSceneryData::Load(const std::string& path) {
    return ContentFile::LoadWith(path, &Read);
}

StageSceneryData StageSceneryData::Read(ContentFile& file) {
    StageSceneryData data;
    Node root = file.Root();
    Looks looks;
    // Looks are optional and must be gathered before the layers and the ground, whose tiles refer
    // to them by name. They are kept as unread nodes, so a look is read at each tile that uses it
    // and one no tile uses is not read at all.
    if (root.Has("looks") && root["looks"].raw()->is_object())
        for (auto& [name, value] : root["looks"].raw()->items()) looks.emplace(name, root["looks"][name]);
    // The values already in data serve as the defaults, so they are set in one place, the struct
    // itself.
    data.layerOriginX = root.Float("layerOriginX", data.layerOriginX);
    data.viewHeight = root.Float("viewHeight", data.viewHeight);
    Node layers = root["layers"];
    for (size_t i = 0; i < layers.size(); ++i) data.layers.push_back(ReadLayer(layers[i], looks));
    data.ground = ReadGround(root["ground"], looks);
    Node effects = root["effects"];
    // A stage may have no effects at all, so the list is looked at only when it is there.
    if (effects.exists())
        for (size_t i = 0; i < effects.size(); ++i) data.effects.push_back(ReadEffect(effects[i]));
    return data;
}

StageScenery StageSceneryBuilder::Build(const std::string& path) {
    return Build(StageSceneryData::Load(path));
}

StageScenery StageSceneryBuilder::Build(const StageSceneryData& data) {
    // Held for the whole build, because components are added first and receive their followers,
    // lists and settings afterwards.
    WakeTogether hold;
    StageScenery built;
    GameObject* root = GameObject::Create("Scenery");
    GameObject* parallaxObject = GameObject::Create("Parallax", &root->transform());
    // Shifts all the parallax layers together; BuildEnvironment counts on this same offset when it
    // places the effects.
    parallaxObject->transform().SetLocalPosition({data.layerOriginX, 0});
    built.parallax = parallaxObject->AddComponent<GameScripts::ParallaxController>();
    // The authored layers become the first followers, in file order, and the ambient one is added
    // after them.
    for (const auto& layer : data.layers) BuildLayer(layer, *built.parallax);
    built.environment = BuildEnvironment(data, *built.parallax);
    built.ground = BuildGround(data.ground, root);
    // Applies to a rig that already exists, as BuildCameraRig makes it at the run's entry. It
    // keeps its x, and its height is set for this stage. Without such a rig the step is skipped.
    if (GameScripts::CameraController* rig = GameScripts::CameraController::instance.get())
        rig->transform().SetPosition({rig->transform().position().x, data.viewHeight});
    return built;
}

GameScripts::CameraController* StageSceneryBuilder::BuildCameraRig() {
    WakeTogether hold;
    GameObject* root = GameObject::Create("CameraRig");
    auto* rig = root->AddComponent<GameScripts::CameraController>();
    // The camera is a child of the rig, and the overlay and bonus background are children of the
    // camera, so both stay in front of it wherever the rig goes.
    GameObject* cameraObject = GameObject::Create("Main Camera", &root->transform());
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = Color::Black();

    GameObject* overlay = GameObject::Create("Overlay", &cameraObject->transform());
    auto* overlayRenderer = overlay->AddComponent<engine::SpriteRenderer>();
    // No texture is set: the overlay is a plain rectangle that takes its colour from the renderer.
    auto plain = std::make_shared<engine::Sprite>();
    plain->size = {64, 24};  // past the edges of any phone's view, shaking included
    overlayRenderer->sprite = plain;
    game::SortingLayers::Set(*overlayRenderer, "overlay");
    // Starts fully transparent, so the overlay is present from the beginning but shows nothing
    // until its alpha is raised.
    overlayRenderer->color = Color::Black().WithAlpha(0);
    rig->sprRdOverlay = overlayRenderer;

    // In front of the stage's background layers, behind the ground and everything that plays.
    GameObject* bonus = GameObject::Create("BonusBG", &cameraObject->transform());
    auto* bonusRenderer = bonus->AddComponent<engine::SpriteRenderer>();
    bonusRenderer->sprite = BonusBackgroundSprite();
    game::SortingLayers::Set(*bonusRenderer, "near");
    // A high order within "near", to cover the scenery that shares this sorting layer.
    bonusRenderer->sortingOrder = 1000;
    // Starts hidden. The rig keeps the renderer in bonusBG, through which it can be switched on.
    bonus->SetActive(false);
    rig->bonusBG = bonusRenderer;

    // The sound sits on its own child object, and the rig keeps a pointer to it along with the two
    // renderers above.
    auto* rumble = GameObject::Create("Rumble", &root->transform())->AddComponent<SoundPlay>();
    rumble->listAudio = SoundSets::Clips("CameraRumble");
    rig->soundPlay = rumble;
    rig->heroClearance = GameScripts::TouchLayout::HeroClearance();
    return rig;
}

}  // namespace game
