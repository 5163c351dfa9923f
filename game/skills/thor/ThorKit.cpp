/*
 * Assembles Thor's skills from a table of looks read out of one content file. Build puts the skill
 * system, sounds, chain and aura on the hero at once, but hands over the cloud only as a template,
 * whose builder runs BuildCloud when a copy is made. Both paths copy the looks into the components
 * they set up. The chain and the cloud get their bolts and sparks from the same helpers, and one
 * sound player on the hero serves both.
 */
#include "game/skills/thor/ThorKit.h"

#include <cmath>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ContentTable.h"
#include "engine/core/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/skills/KitParts.h"

namespace GameScripts {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// The values here are the last fallback, used where neither the file nor the bolt passed to
// ReadBolt sets its own.
struct BoltLook {
    float glowWidth = 0.32f, coreWidth = 0.07f, jaggedness = 0.3f, segmentLength = 0.3f;
    Color glow{0.31f, 0.89f, 1.f, 0.5f}, core = Color::White();
    engine::FloatCurve width;
    float widthTime = 0.5f;
    std::string sortingLayer = "projectiles";
};

struct SparkLook {
    float radius = 0.28f;
    Color color{0.31f, 0.89f, 1.f, 0.85f};
    BurstLook burst;
};

struct ThorLooks {
    std::string attackSkill1 = "attackSkill1";
    Vec2 chainStart{1.0f, 1.2f}, chainSize{12, 9}, chainOffset{2, 0}, strikeOffset{0, 0.8f};
    BoltLook chainBolt, cloudBolt;
    SparkLook spark;
    BurstLook aura;
    float auraPerSecond = 30;
    std::string cloudRig = "rigs/storm_cloud.json";
    Vec2 cloudBoltStart{0, -0.7f}, cloudSize{6, 8}, cloudOffset{0, -5};
};

// Takes the fallback bolt by value and overwrites only what the node sets, so the caller's bolt
// stays as it was. A node with just a coreWidth gives the fallback with another core.
BoltLook ReadBolt(const engine::ContentFile::Node& n, BoltLook b) {
    b.glowWidth = n.Float("glowWidth", b.glowWidth);
    b.coreWidth = n.Float("coreWidth", b.coreWidth);
    b.jaggedness = n.Float("jaggedness", b.jaggedness);
    b.segmentLength = n.Float("segmentLength", b.segmentLength);
    // The floor applies to the fallback as well as to the file's number: 0.01 is reported and
    // becomes 0.05.
    if (b.segmentLength < 0.05f) {
        n["segmentLength"].Fail("is below 0.05; 0.05 is used");
        b.segmentLength = 0.05f;
    }
    if (n.Has("glowColor")) b.glow = n["glowColor"].Colour(b.glow);
    if (n.Has("coreColor")) b.core = n["coreColor"].Colour(b.core);
    const auto width = n["widthOverTime"];
    b.widthTime = width.Float("duration", b.widthTime);
    const auto keys = width["keys"];
    if (width.Has("keys")) b.width.keys.clear();  // its own curve, not the one it falls back on
    for (size_t i = 0; i < keys.size(); ++i) {
        const Vec2 k = keys[i].Vector2({0, 1});
        // Key times must not go backwards. With times 0, 0.5, 0.3, 0.6 the 0.3 is dropped and 0.6
        // is then compared with 0.5, so it stays; a time equal to the last one is kept too.
        if (!b.width.keys.empty() && k.x < b.width.keys.back().time) {
            keys[i].Fail("comes before the key above it; left out");
            continue;
        }
        b.width.keys.push_back({k.x, k.y});
    }
    b.sortingLayer = n.String("sortingLayer", b.sortingLayer);
    return b;
}

void ReadChain(const engine::ContentFile::Node& n, ThorLooks& l) {
    if (n.Has("startPoint")) l.chainStart = n["startPoint"].Vector2(l.chainStart);
    if (n.Has("detectSize")) l.chainSize = n["detectSize"].Vector2(l.chainSize);
    if (n.Has("detectOffset")) l.chainOffset = n["detectOffset"].Vector2(l.chainOffset);
    if (n.Has("strikeOffset")) l.strikeOffset = n["strikeOffset"].Vector2(l.strikeOffset);
    l.chainBolt = ReadBolt(n["bolt"], l.chainBolt);
    const auto spark = n["spark"];
    l.spark.radius = spark.Float("radius", l.spark.radius);
    if (spark.Has("color")) l.spark.color = spark["color"].Colour(l.spark.color);
    l.spark.burst = BurstLook::Read(spark["burst"]);
    l.aura = BurstLook::Read(n["aura"]);
    l.auraPerSecond = n["aura"].Float("perSecond", l.auraPerSecond);
}

void ReadCloud(const engine::ContentFile::Node& n, ThorLooks& l) {
    l.cloudRig = n.String("rig", l.cloudRig);
    if (n.Has("boltStart")) l.cloudBoltStart = n["boltStart"].Vector2(l.cloudBoltStart);
    if (n.Has("detectSize")) l.cloudSize = n["detectSize"].Vector2(l.cloudSize);
    if (n.Has("detectOffset")) l.cloudOffset = n["detectOffset"].Vector2(l.cloudOffset);
    // The fallback is the chain's bolt as already read, not the struct's own cloudBolt, so a cloud
    // without a bolt node strikes with the chain's look.
    l.cloudBolt = ReadBolt(n["bolt"], l.chainBolt);
}

void ReadLooks(engine::ContentFile& file, ThorLooks& l) {
    const auto root = file.Root();
    l.attackSkill1 = root["hero"].String("animationAttackSkill1", l.attackSkill1);
    // The chain has to be read before the cloud, which takes the finished chain bolt as its
    // fallback; swapped, the cloud would fall back on the built-in bolt instead.
    ReadChain(root["chain"], l);
    ReadCloud(root["cloud"], l);
}

// Shared by Build and BuildCloud, each of which asks for the looks when it runs.
engine::ContentTable<ThorLooks> thorLooks{ThorKit::kPath, &ReadLooks};

// Copies the look into a new bolt component, so chain and cloud bolts can differ though both are
// drawn additively.
engine::LightningBolt* AddBolt(GameObject* go, const BoltLook& b) {
    auto* bolt = go->AddComponent<engine::LightningBolt>();
    bolt->glowWidth = b.glowWidth;
    bolt->coreWidth = b.coreWidth;
    bolt->jaggedness = b.jaggedness;
    bolt->segmentLength = b.segmentLength;
    bolt->glowColor = b.glow;
    bolt->coreColor = b.core;
    bolt->widthOverTime.curve = b.width;
    bolt->widthOverTime.duration = b.widthTime;
    bolt->blendMode = engine::BlendMode::Additive;
    game::SortingLayers::Set(*bolt, b.sortingLayer);
    return bolt;
}

// Gives the corners of a star around the origin, alternating between the outer and inner radius.
// Six points make 12 corners 30 degrees apart: the first at (outer, 0), the next at the inner
// radius and 30 degrees. Zero points give an empty list, as the loop ends before the division.
std::vector<Vec2> Star(float outer, float inner, int points) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float a = engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// Draws the spark as a faint halo, a six-pointed star and a white core, all scaled from one
// radius. With 0.28 the halo gets 0.392, the star 0.28 and 0.084, and the core 0.084; an alpha of
// 0.85 leaves the halo about 0.3.
StrikeSpark MakeSpark(engine::Transform* parent, const SparkLook& s) {
    GameObject* go = GameObject::Create("StrikeSpark", parent);
    go->layer = game::Layer::Effect;
    auto* shape = go->AddComponent<engine::ShapeRenderer>();
    shape->SetShapes({engine::Shape::Ellipse({}, {s.radius * 1.4f, s.radius * 1.4f}, s.color.WithAlpha(s.color.a * 0.35f)),
                      engine::Shape::Polygon(Star(s.radius, s.radius * 0.3f, 6), s.color),
                      engine::Shape::Ellipse({}, {s.radius * 0.3f, s.radius * 0.3f}, Color::White())});
    shape->blendMode = engine::BlendMode::Additive;
    game::SortingLayers::Set(*shape, "effects");
    StrikeSpark spark{go, s.burst.AddTo(go)};
    // Starts hidden, so nothing is seen until a strike calls Show.
    spark.Hide();
    return spark;
}

// The start point is a child of the hero, so the chain's origin moves with him, while the sparks
// hang beside him under his parent.
Char2Skill1* AddChain(GameObject* hero, const ThorLooks& l, engine::Handle<game::SoundPlay> sound) {
    GameObject* go = KitParts::Child(hero, "ChainLightning", {}, game::Layer::Effect);
    auto* chain = go->AddComponent<Char2Skill1>();
    chain->lightninngBolt = AddBolt(go, l.chainBolt);
    chain->tfStartLightningPoint = KitParts::Child(hero, "ChainStart", l.chainStart, game::Layer::Default);
    chain->detectSize = l.chainSize;
    chain->detectOffet = l.chainOffset;
    chain->strikeOffset = l.strikeOffset;
    // Sparks in the world, not on the hero: each stays on its enemy.
    for (StrikeSpark& spark : chain->arrEfxLightingPoint) spark = MakeSpark(hero->transform().parent(), l.spark);
    chain->sound = sound;
    chain->soundClip = ThorKit::kZapSound;
    return chain;
}

// Runs once for each cloud made from the template and reads the table then, not when the template
// was created. The search and timing component sits on the root; what is seen hangs below it or
// beside it.
GameObject* BuildCloud(engine::Transform* parent, const engine::Handle<game::SoundPlay>& sound) {
    const ThorLooks& l = thorLooks.Get();
    GameObject* go = GameObject::Create("StormCloud", parent);
    go->layer = game::Layer::Ally;  // a helper figure; a picture and a search, with no body to touch anything
    auto* storm = go->AddComponent<Char2Skill2>();
    GameObject* picture = KitParts::Child(go, "Cloud", {}, game::Layer::Effect);
    auto* anim = picture->AddComponent<engine::anim::SkeletonAnimation>();
    // A rig that fails to load costs only the animation: the error is logged and the rest of the
    // cloud is still built.
    if (anim->SetSkeletonData(l.cloudRig)) anim->AnimationState()->SetAnimation(0, "idle", true);
    else engine::Log::Error("{}: cloud rig '{}' could not be loaded", ThorKit::kPath, l.cloudRig);
    auto* renderer = picture->AddComponent<engine::anim::SkeletonRenderer>();
    game::SortingLayers::Set(*renderer, "effects");
    renderer->localBounds = {-2.8f, -1.2f, 5.6f, 2.8f};
    // Only the picture is switched off, not the root, so the storm component stays active. The
    // bolt's start point goes with the picture as its child, while the bolt itself is a sibling
    // and is not hidden with it.
    picture->SetActive(false);
    storm->tfCloud1 = picture;
    storm->tfStartLightningPoint = KitParts::Child(picture, "BoltStart", l.cloudBoltStart, game::Layer::Effect);
    storm->lightingBolt = AddBolt(KitParts::Child(go, "Bolt", {}, game::Layer::Effect), l.cloudBolt);
    // Parented beside the cloud, not under it, so the spark does not move along with the cloud.
    storm->spark = MakeSpark(parent, l.spark);
    storm->detectSize = l.cloudSize;
    storm->detectOffset = l.cloudOffset;
    storm->strikeOffset = l.strikeOffset;
    storm->sound = sound;
    storm->soundClip = ThorKit::kThunderSound;
    return go;
}

}  // namespace

// The builder keeps its own copy of the sound handle, because it runs after this call has
// returned.
engine::Template ThorKit::CloudTemplate(engine::Handle<game::SoundPlay> sound) {
    auto builder = [sound](engine::Transform* parent) { return BuildCloud(parent, sound); };
    return engine::Template("Skills/Thor/StormCloud", std::make_shared<const engine::Template::Builder>(builder));
}

Char2SkillSystem* ThorKit::Build(GameObject* hero) {
    const ThorLooks& l = thorLooks.Get();
    auto* kit = hero->AddComponent<Char2SkillSystem>();
    // Made before the chain and the cloud template, since both are handed this player.
    game::SoundPlay* sound = KitParts::AddSound(hero, kSoundSet);
    kit->animationAttackSkill1 = l.attackSkill1;
    kit->skill1 = AddChain(hero, l, sound);
    kit->skill2Template = CloudTemplate(sound);
    kit->ptcsEfxSkill2 =
        KitParts::AddStream(KitParts::Child(hero, "ChainAura", {0, 0.85f}, game::Layer::Effect), l.aura, l.auraPerSecond);
    return kit;
}

// Kits already built keep the values copied into them, but a cloud template made earlier takes up
// the new ones, as BuildCloud asks the table again for each cloud.
void ThorKit::Clear() { thorLooks.Clear(); }

}  // namespace GameScripts
