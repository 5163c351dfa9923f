/*
 * Builds the kit from a content file whose values replace the defaults in Looks. Build puts the
 * skill system on the hero, hangs the aura under him and hands over a blade template, whose
 * builder is BuildBlade. Both builders read the same table, so looks and hit areas come from one
 * source. The aura, the blade and its hit areas start inactive, and the skill classes switch them
 * on when needed.
 */
#include "game/skills/edger/EdgerKit.h"

#include <vector>

#include "engine/core/ContentTable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/skills/BurstLook.h"
#include "game/skills/KitParts.h"
#include "game/skills/SkillEffects.h"

namespace GameScripts {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace edger_kit {

// Holds the defaults as well as the result: the readers pass each current value as the fallback,
// so a key missing from the file leaves it as it is here. Blade sizes are measured from the point
// upwards, and landingHeight is a local height.
struct Looks {
    std::string auraAnimation = "fury";
    Vec2 auraCentre{0, 0.85f};
    float auraRadius = 1.25f;
    std::string soundSet = "EdgerSkills";
    float moveSpeed = 18, landingHeight = -3.3f, length = 2.2f, width = 0.26f;
    Color steel{0.78f, 0.82f, 0.85f, 1}, edge = Color::White(), hilt{0.31f, 0.33f, 0.38f, 1},
        guard{0.56f, 0.11f, 0.11f, 1};
    Vec2 cutSize{0.4f, 2.0f};
    float blastRadius = 1.3f;
    KitParts::Trail trail{0.25f, 0.22f, {1, 1, 1, 0.8f}, "effects"};
    BurstLook blast;
};

void ReadBlade(const engine::ContentFile::Node& n, Looks& l) {
    l.moveSpeed = n.Float("moveSpeed", l.moveSpeed);
    l.landingHeight = n.Float("localPosXStopMove", l.landingHeight);
    l.length = n.Float("length", l.length);
    l.width = n.Float("width", l.width);
    if (n.Has("steel")) l.steel = n["steel"].Colour(l.steel);
    if (n.Has("edge")) l.edge = n["edge"].Colour(l.edge);
    if (n.Has("hilt")) l.hilt = n["hilt"].Colour(l.hilt);
    if (n.Has("guard")) l.guard = n["guard"].Colour(l.guard);
    if (n.Has("cutSize")) l.cutSize = n["cutSize"].Vector2(l.cutSize);
    l.blastRadius = n.Float("blastRadius", l.blastRadius);
    // The trail falls back on the values already in l, while the blast is read with no fallback
    // from here.
    l.trail = KitParts::ReadTrail(n["trail"], l.trail);
    l.blast = BurstLook::Read(n["blast"]);
}

void ReadLooks(engine::ContentFile& file, Looks& l) {
    const auto root = file.Root();
    const auto aura = root["aura"];
    l.auraAnimation = aura.String("animationAttackSkill1", l.auraAnimation);
    if (aura.Has("centre")) l.auraCentre = aura["centre"].Vector2(l.auraCentre);
    l.auraRadius = aura.Float("radius", l.auraRadius);
    l.soundSet = root.String("soundSet", l.soundSet);
    ReadBlade(root["blade"], l);
}

// Keeps the looks once read, so building many blades does not parse the file each time; Clear
// drops them.
engine::ContentTable<Looks> looksTable{EdgerKit::kPath, &ReadLooks};

// A child of the hero, so the ring moves with him. The collider has to be a trigger because
// Char1Skill1 deals its damage from trigger callbacks.
GameObject* AddAura(GameObject* hero, const Looks& l) {
    GameObject* go = KitParts::Child(hero, "FuryAura", l.auraCentre, game::Layer::PlayerAttack);
    auto* ring = go->AddComponent<engine::CircleCollider2D>();
    ring->SetRadius(l.auraRadius);
    ring->SetIsTrigger(true);
    go->AddComponent<Char1Skill1>();
    SkillEffects::AddHitSparks(go);
    go->SetActive(false);
    return go;
}

// ---- the blade: drawn from its point (the origin) up to the pommel ----

std::vector<engine::Shape> BladeShapes(const Looks& l) {
    // w is half the width. With the defaults it is 0.13, and the guard sits at 2.2 * 0.78, about
    // 1.72. The parts above it use fixed offsets, so the pommel's centre is at about 2.18 and a
    // longer blade does not stretch the hilt.
    const float w = l.width / 2, len = l.length, guardAt = len * 0.78f;
    using engine::Shape;
    Shape edgeLine = Shape::Polygon({{0, 0.12f}, {w * 0.25f, w * 1.6f}, {w * 0.25f, guardAt - 0.05f},
                                     {-w * 0.05f, guardAt - 0.05f}, {-w * 0.05f, w * 1.6f}},
                                    l.edge);
    // The strip is just 0.3 * w across, about 0.04 with the defaults, so it is left as a plain
    // highlight without outline or rim.
    edgeLine.outline = edgeLine.rim = false;
    return {Shape::Polygon({{0, 0}, {w, w * 2.2f}, {w, guardAt}, {-w, guardAt}, {-w, w * 2.2f}}, l.steel),
            edgeLine,
            Shape::Box({0, guardAt + 0.04f}, {l.width * 2.6f, 0.1f}, l.guard),
            Shape::Box({0, guardAt + 0.25f}, {l.width * 0.55f, 0.34f}, l.hilt),
            Shape::Ellipse({0, guardAt + 0.46f}, {w * 0.85f, w * 0.85f}, l.guard)};
}

void AddBladeLook(GameObject* go, const Looks& l, Char1Skill2& blade) {
    engine::TrailRenderer* trail = KitParts::AddTrail(go, l.trail);
    trail->blendMode = engine::BlendMode::Additive;
    trail->sortingOrder = -1;  // behind the blade it follows
    auto* shape = go->AddComponent<engine::ShapeRenderer>();
    shape->SetShapes(BladeShapes(l));
    // The blade shares the trail's layer, since the trail's order of -1 puts it behind only within
    // one layer.
    game::SortingLayers::Set(*shape, l.trail.layer);
    blade.trail = trail;
    GameObject* blast = KitParts::Child(go, "Blast", {0, 0.1f}, game::Layer::Effect);
    blade.ptcsExplosion = l.blast.AddTo(blast);
}

// A hit area of the blade on a child, off until the blade needs it; the blade's damage sender hears it.
template <typename TCollider>
TCollider* HitArea(GameObject* blade, const char* name, Vec2 at) {
    // The collider is returned, not its object, so that the caller can set the size that suits its
    // type.
    GameObject* go = KitParts::Child(blade, name, at, game::Layer::PlayerProjectile);
    auto* area = go->AddComponent<TCollider>();
    area->SetIsTrigger(true);
    go->SetActive(false);
    return area;
}

GameObject* BuildBlade(engine::Transform* parent) {
    const Looks& l = looksTable.Get();
    GameObject* go = GameObject::Create("EdgerBlade", parent);
    go->layer = game::Layer::Ally;  // a helper figure: its hit areas meet enemies, it picks nothing up
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Kinematic and without gravity, the body keeps the constant speed that Char1Skill2::Spawn
    // gives it.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
    auto* damage = go->AddComponent<SendTriggerDamageMessage>();
    damage->messageName = DamageMessageType::EnemyTakenDamage;
    SkillEffects::AddHitSparks(go);
    auto* blade = go->AddComponent<Char1Skill2>();
    blade->moveSpeed = l.moveSpeed;
    blade->localPosXStopMove = l.landingHeight;
    blade->m_Body = body;
    // The sender gets its message name here and its damage later, when SetUpBlade reaches it
    // through this link.
    blade->damageMessage = damage;
    AddBladeLook(go, l, *blade);

    // Raised by half its height so that the box begins at the point: a height of 2.0 centres it at
    // 1.0 and covers 0 to 2.0.
    auto* cut = HitArea<engine::BoxCollider2D>(go, "Cut", {0, l.cutSize.y / 2});
    cut->SetSize(l.cutSize);
    blade->colDmg = cut->gameObject();
    auto* blast = HitArea<engine::CircleCollider2D>(go, "Explosion", {0, 0.2f});
    blast->SetRadius(l.blastRadius);
    blade->colExplosion = blast->gameObject();
    go->SetActive(false);
    return go;
}

}  // namespace edger_kit

// Wraps a build function instead of a finished object, so a blade takes the looks that are in the
// table when the function runs.
engine::Template EdgerKit::BladeTemplate() {
    return engine::Template("Skills/Edger/Blade",
                            std::make_shared<const engine::Template::Builder>(&edger_kit::BuildBlade));
}

Char1SkillSystem* EdgerKit::Build(GameObject* hero) {
    const edger_kit::Looks& l = edger_kit::looksTable.Get();
    auto* kit = hero->AddComponent<Char1SkillSystem>();
    kit->animationAttackSkill1 = l.auraAnimation;
    kit->gojAttackSkill1 = edger_kit::AddAura(hero, l);
    // Has to be set before the system's Start, which fills the blade pool from it.
    kit->skill2Template = BladeTemplate();
    kit->skillSound = KitParts::AddSound(hero, l.soundSet.c_str());
    return kit;
}

// A kit already built keeps the names and speeds copied into it, but blades built afterwards use
// the newly read looks.
void EdgerKit::Clear() { edger_kit::looksTable.Clear(); }

}  // namespace GameScripts
