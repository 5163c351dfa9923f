/*
 * Registers factories for the pick-ups and the soul box, and supplies their animated art to other
 * builders too. Register only stores the factories; objects are made when a factory is called with
 * a parent. The coins, magnet and shield share BuildPickUp and differ by their PickUp row, while
 * the soul box is assembled on its own, with a box trigger and no magnet parts. The art always
 * goes through AddRigVisual.
 */
#include "game/scenes/ItemTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/core/SortingLayers.h"
#include "game/enemies/SoulBox.h"
#include "game/player/CollectiblesItem.h"
#include "game/player/MagnetFollow.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/TemplateParts.h"

namespace game {

using engine::GameObject;
using GameScripts::CollectiblesItemType;

namespace {

constexpr float kCoinRadius = 0.25f;
constexpr float kPowerUpRadius = 0.35f;
constexpr float kPowerUpShieldScale = 0.32f;
constexpr float kBigCoinScale = 1.8f;
constexpr engine::Vec2 kSoulBoxSize{0.5f, 0.7f};
// The offset is half the height of 0.7, so the trigger spans y 0 to 0.7 and the box stands on its
// origin.
constexpr engine::Vec2 kSoulBoxCentre{0, 0.35f};
constexpr engine::Vec2 kSoulStart{0, 0.55f};  // the flame inside the cage

// One row per pick-up. The visual is a plain function pointer, so a lambda given here cannot
// capture anything.
struct PickUp {
    const char* path;
    CollectiblesItemType type;
    CustomPool::PoolKey poolKey;  // None: lives in a coin group and is only switched off
    float radius;
    GameObject* (*visual)(GameObject*);
};

// A trigger that items are collected through, on a kinematic body the magnet can pull.
GameObject* BuildPickUp(const PickUp& p, engine::Transform* parent) {
    // Skips the six characters of "Items/", so "Items/BigCoin" makes an object named "BigCoin";
    // every path in the table must keep that prefix.
    GameObject* go = GameObject::Create(p.path + 6, parent);
    go->layer = game::Layer::Item;
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* trigger = go->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(p.radius);
    trigger->SetIsTrigger(true);
    auto* item = go->AddComponent<GameScripts::CollectiblesItem>();
    item->itemType = p.type;
    item->poolKey = p.poolKey;
    item->poolName =
        p.poolKey == CustomPool::PoolKey::None ? CustomPool::PoolName::None : CustomPool::PoolName::PoolItem;
    item->collectEfxKey = CustomPool::PoolKey::Efx_ItemCollect;
    // The magnet may pull a coin off its place in the group, so only items without a pool key ask
    // for their local position back when switched on again.
    item->resetLocalPositionOnEnable = p.poolKey == CustomPool::PoolKey::None;
    go->AddComponent<GameScripts::MagnetFollow>();
    // Coins have no pool to go back to, so only keyed items get this part.
    if (p.poolKey != CustomPool::PoolKey::None)
        TemplateParts::ReturnWhenBehindView(go, CustomPool::PoolName::PoolItem, p.poolKey, p.radius);
    p.visual(go);
    return go;
}

}  // namespace

// The scale sits on the child, so it changes the art and leaves a collider on the parent as it
// was. That is why the big coin scales its radius separately: 0.25 * 1.8 = 0.45.
GameObject* ItemTemplates::AddRigVisual(GameObject* go, const std::string& rig, float scale,
                                        const char* sortingLayer) {
    GameObject* art = GameObject::Create("Art", &go->transform());
    art->transform().SetLocalScale({scale, scale});
    auto* anim = art->AddComponent<engine::anim::SkeletonAnimation>();
    // The idle loop starts only if the rig was accepted; otherwise the child is still returned,
    // without an animation.
    if (anim->SetSkeletonData(rig)) anim->AnimationState()->SetAnimation(0, "idle", true);
    auto* renderer = art->AddComponent<engine::anim::SkeletonRenderer>();
    renderer->localBounds = {-1.1f, -1.1f, 2.2f, 2.2f};
    game::SortingLayers::Set(*renderer, sortingLayer);
    return art;
}

GameObject* ItemTemplates::AddCoinVisual(GameObject* go, float scale) {
    return AddRigVisual(go, "rigs/item_coin.json", scale, "items");
}

GameObject* ItemTemplates::AddMagnetVisual(GameObject* go) {
    return AddRigVisual(go, "rigs/item_magnet.json", 1, "items");
}

GameObject* ItemTemplates::AddShieldVisual(GameObject* go, float scale) {
    return AddRigVisual(go, "rigs/item_shield.json", scale, "effects");
}

GameObject* ItemTemplates::AddSoulBoxVisual(GameObject* go) {
    return AddRigVisual(go, "rigs/item_soulbox.json", 1, "items");
}

void ItemTemplates::Register() {
    using CustomPool::PoolKey;
    // Must stay static: the factories keep references to these rows and run long after Register
    // has returned.
    static const PickUp pickUps[] = {
        {"Items/Coin", CollectiblesItemType::CoinItem, PoolKey::None, kCoinRadius,
         [](GameObject* go) { return AddCoinVisual(go); }},
        {"Items/BigCoin", CollectiblesItemType::BigCoinItem, PoolKey::None, kCoinRadius * kBigCoinScale,
         [](GameObject* go) { return AddCoinVisual(go, kBigCoinScale); }},
        {"Items/Magnet", CollectiblesItemType::MagnetItem, PoolKey::ItemMagnet, kPowerUpRadius,
         AddMagnetVisual},
        {"Items/Shield", CollectiblesItemType::ShieldItem, PoolKey::ItemShield, kPowerUpRadius,
         [](GameObject* go) { return AddShieldVisual(go, kPowerUpShieldScale); }},
    };
    for (const PickUp& p : pickUps)
        engine::Resources::Register(p.path,
                                    [&p](engine::Transform* parent) { return BuildPickUp(p, parent); });
    // The hero breaks the box by running into it: the box heals him and sends its soul to the health display.
    engine::Resources::Register("Items/SoulBox", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("SoulBox", parent);
        go->layer = game::Layer::SoulBox;
        auto* area = go->AddComponent<engine::BoxCollider2D>();
        area->SetSize(kSoulBoxSize);
        area->SetOffset(kSoulBoxCentre);
        area->SetIsTrigger(true);
        auto* box = go->AddComponent<GameScripts::SoulBox>();
        // Art, break effect and soul start are sibling children, so switching the art off does not
        // take the effect with it.
        box->gojSoulBox = AddSoulBoxVisual(go);
        box->particle = EffectTemplates::AddSoulBoxBreak(
            TemplateParts::Child(go, "BreakEfx", kSoulBoxCentre, game::Layer::Effect));
        box->spawnSoulPos = TemplateParts::Child(go, "SoulStart", kSoulStart, game::Layer::Default);
        TemplateParts::ReturnWhenBehindView(go, CustomPool::PoolName::PoolItem, CustomPool::PoolKey::SoulBox,
                                            kSoulBoxSize.x);
        return go;
    });
}

}  // namespace game
