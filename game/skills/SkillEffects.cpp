/*
 * Turns the shared looks table into ring templates and spark emitters. Both entry points read
 * through looksTable, which is filled by ReadLooks and emptied by Clear. The ring's numbers are
 * copied into a template's builder, so a template made before Clear keeps the old look. Sparks are
 * attached to the given object at once instead.
 */
#include "game/skills/SkillEffects.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/ContentTable.h"
#include "engine/render/LineRenderer.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/skills/BurstLook.h"

namespace GameScripts {

namespace {

constexpr int kRingPoints = 24;
constexpr float kRingFlatness = 0.35f;

struct Looks {
    float ringRadius = 0.3f, ringWidth = 0.05f, ringAlpha = 0.75f;
    std::array<engine::Color, kPlayerNameCount> ringColors{};
    BurstLook spark;
};

void ReadLooks(engine::ContentFile& file, Looks& looks) {
    // White goes in first, so a hero with no entry under "colors" still has a colour.
    looks.ringColors.fill(engine::Color::White());
    const auto root = file.Root();
    const auto ring = root["endSkillEfx"];
    looks.ringRadius = ring.Float("radius", looks.ringRadius);
    looks.ringWidth = ring.Float("width", looks.ringWidth);
    looks.ringAlpha = ring.Float("alpha", looks.ringAlpha);
    for (int i = 0; i < kPlayerNameCount; ++i) {
        const std::string name(EnumName(static_cast<PlayerName>(i)));
        if (ring["colors"].Has(name)) looks.ringColors[static_cast<size_t>(i)] = ring["colors"][name].Colour();
    }
    looks.spark = BurstLook::Read(root["hitSpark"]);
}

engine::ContentTable<Looks> looksTable{SkillEffects::kPath, &ReadLooks};

engine::GameObject* BuildRing(engine::Transform* parent, engine::Color color, float radius, float width) {
    engine::GameObject* go = engine::GameObject::Create("EndSkillEfx", parent);
    go->layer = game::Layer::Effect;
    auto* line = go->AddComponent<engine::LineRenderer>();
    // Local points let the ring follow its parent and grow with its transform's scale, which
    // SkillSystem tweens.
    line->useWorldSpace = false;
    line->loop = true;
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = color;
    line->blendMode = engine::BlendMode::Additive;
    game::SortingLayers::Set(*line, "effects");
    std::vector<engine::Vec2> points;
    for (int i = 0; i < kRingPoints; ++i) {
        // With 24 points the step is 15 degrees and the last point sits at 345, because the loop
        // flag draws the closing edge. For radius 0.3, i = 6 gives about (0, 0.105).
        const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / kRingPoints;
        // Flattened: a ring on the ground around the hero's feet.
        points.push_back({radius * std::cos(a), kRingFlatness * radius * std::sin(a)});
    }
    line->SetPositions(points);
    return go;
}

}  // namespace

engine::Template SkillEffects::EndSkillEfx(PlayerName hero) {
    const Looks& looks = looksTable.Get();
    const auto i = static_cast<size_t>(hero);
    // A hero value outside the table gets white; a negative one turns into a huge size_t and fails
    // the same test.
    const engine::Color color = (i < looks.ringColors.size() ? looks.ringColors[i] : engine::Color::White())
                                    .WithAlpha(looks.ringAlpha);
    const float radius = looks.ringRadius, width = looks.ringWidth;
    // The captures are copies, so the builder holds no reference into a table that Clear may drop.
    auto builder = std::make_shared<const engine::Template::Builder>(
        [color, radius, width](engine::Transform* parent) { return BuildRing(parent, color, radius, width); });
    return engine::Template(fmt::format("Skills/EndSkillEfx_{}", static_cast<int>(hero)), builder);
}

HitSpark* SkillEffects::AddHitSparks(engine::GameObject* go) {
    return AddHitSparks(go, looksTable.Get().spark);
}

HitSpark* SkillEffects::AddHitSparks(engine::GameObject* go, const BurstLook& look) {
    engine::GameObject* holder = engine::GameObject::Create("HitSparks", &go->transform());
    holder->layer = game::Layer::Effect;
    auto* spark = go->AddComponent<HitSpark>();
    spark->sparks = look.AddTo(holder);
    spark->count = look.count;
    return spark;
}

void SkillEffects::Clear() { looksTable.Clear(); }

}  // namespace GameScripts
