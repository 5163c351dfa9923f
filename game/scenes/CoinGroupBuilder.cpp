/*
 * Reads coin groups from a content file and turns them into object templates that a pool can copy.
 * RegisterTemplates loads the groups, registers a factory for each under its key's name and
 * returns pool entries that hold the loaded templates. A factory runs Build, which makes one child
 * object per layout, puts the coins under it and lists both in a GroupCoinItem. Groups without a
 * usable key or layout are dropped while reading, so they get no template.
 */
#include "game/scenes/CoinGroupBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/PoolName.h"
#include "game/core/SortingLayers.h"
#include "game/run/GroupCoinItem.h"
#include "game/scenes/Palette.h"
#include "game/scenes/StageSceneryBuilder.h"
#include "game/scenes/TemplateParts.h"

namespace game {

using engine::ContentFile;
using engine::GameObject;
using engine::Vec2;
using Node = ContentFile::Node;

namespace {

// Bounds the count of one line or one arc; a layout that combines them with listed coins can hold
// more.
constexpr int kMostCoins = 64;

void ReadLine(const Node& n, std::vector<Vec2>& out) {
    Vec2 from = n["from"].Vector2(), step = n["step"].Vector2();
    int count = n["count"].Int(engine::ContentFile::Range{0, kMostCoins}, 0);
    // From (0, 1) with step (0.5, 0) and count 3, the coins lie at x 0, 0.5 and 1, all at y 1.
    for (int i = 0; i < count; ++i) out.push_back(from + step * static_cast<float>(i));
}

void ReadArc(const Node& n, std::vector<Vec2>& out) {
    Vec2 center = n["center"].Vector2();
    float radius = n["radius"].Float(1), from = n["from"].Float(0), to = n["to"].Float(180);
    int count = n["count"].Int(engine::ContentFile::Range{0, kMostCoins}, 0);
    for (int i = 0; i < count; ++i) {
        // Puts a coin on both ends of the arc and spaces the rest evenly: 5 coins from 0 to 180
        // stand at 0, 45, 90, 135 and 180 degrees. A single coin goes to the middle, at 90, which
        // also keeps count - 1 from being a zero divisor.
        float k = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        float a = (from + (to - from) * k) * engine::Mathf::Deg2Rad;
        out.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

std::vector<Vec2> ReadLayout(const Node& n) {
    std::vector<Vec2> coins;
    Node listed = n["coins"];
    if (listed.exists())
        for (size_t i = 0; i < listed.size(); ++i) coins.push_back(listed[i].Vector2());
    // The line and the arc add to the listed coins, so the order is list, line, arc, and Build
    // creates the coins in that order.
    if (n.Has("line")) ReadLine(n["line"], coins);
    if (n.Has("arc")) ReadArc(n["arc"], coins);
    // The empty result still goes back to ReadGroup, which leaves the layout out.
    if (coins.empty()) n.Fail("a layout without coins");
    return coins;
}

CoinGroupLayout ReadGroup(const Node& n) {
    CoinGroupLayout group;
    std::string name = n["key"].String();
    auto key = CustomPool::PoolKeyFromString(name);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test: a
    // valid pool key of another kind is refused as well. The group then keeps the key None, by
    // which Read drops it.
    if (!key || name.rfind("CoinGroup", 0) != 0)
        n["key"].Fail("not a coin group key: \"" + name + "\"");
    else
        group.key = *key;
    Node layouts = n["layouts"];
    for (size_t i = 0; i < layouts.size(); ++i)
        if (auto coins = ReadLayout(layouts[i]); !coins.empty()) group.layouts.push_back(std::move(coins));
    return group;
}

// How far the group's farthest coin lies from its origin, across the layouts.
float Reach(const CoinGroupLayout& group) {
    // Only the horizontal offset counts, whatever its side: coins at x -2 and 1.5 give 2.
    float reach = 0;
    for (const auto& layout : group.layouts)
        for (Vec2 at : layout) reach = std::max(reach, std::abs(at.x));
    return reach;
}

}  // namespace

std::vector<CoinGroupLayout> CoinGroupLayout::Load(const std::string& path) {
    return ContentFile::LoadWith(path, &Read);
}

std::vector<CoinGroupLayout> CoinGroupLayout::Read(ContentFile& file) { return Read(file, true); }

std::vector<CoinGroupLayout> CoinGroupLayout::Read(ContentFile& file, bool mayShare) {
    std::vector<CoinGroupLayout> groups;
    Node list = file.Root()["coinGroups"];
    // Stages can share one set: "coinGroups": "stages/platforms.json" takes that file's own groups.
    if (list.raw() && list.raw()->is_string()) {
        // Sharing goes one step deep, so two files that name each other cannot send the reading
        // round in circles.
        if (!mayShare) {
            list.Fail("names another file again; a shared set must hold its groups itself");
            return groups;
        }
        ContentFile shared = ContentFile::Load(list.String());
        return Read(shared, false);
    }
    // A group whose key or layouts did not read is left out, and the loop goes on to the next.
    for (size_t i = 0; i < list.size(); ++i)
        if (CoinGroupLayout g = ReadGroup(list[i]); g.key != CustomPool::PoolKey::None && !g.layouts.empty())
            groups.push_back(std::move(g));
    return groups;
}

GameObject* CoinGroupBuilder::BuildCoinLook(engine::Transform* parent) {
    GameObject* go = GameObject::Create("Coin", parent);
    auto* renderer = go->AddComponent<engine::ShapeRenderer>();
    game::SortingLayers::Set(*renderer, "items");
    engine::Color gold = Palette::Get("coin");
    // The sizes are fractions of kCoinRadius, so the whole look scales with it: the inner ellipse
    // is 0.22 * 0.62, about 0.136.
    engine::Shape face = engine::Shape::Ellipse({}, {kCoinRadius, kCoinRadius}, gold);
    engine::Shape inner =
        engine::Shape::Ellipse({}, {kCoinRadius * 0.62f, kCoinRadius * 0.62f}, gold.Shade(0.82f));
    inner.rim = false;
    engine::Shape glint = engine::Shape::Ellipse({-kCoinRadius * 0.35f, kCoinRadius * 0.38f},
                                                 {kCoinRadius * 0.16f, kCoinRadius * 0.28f},
                                                 engine::Color::White().WithAlpha(0.85f), -35);
    glint.outline = glint.rim = false;
    renderer->SetShapes({face, inner, glint});
    return go;
}

GameObject* CoinGroupBuilder::Build(const CoinGroupLayout& group, engine::Transform* parent,
                                    const CoinFactory& coin) {
    // Lives until Build returns, so its scope covers each object and component made below.
    WakeTogether hold;
    GameObject* root = GameObject::Create(CustomPool::ToString(group.key), parent);
    auto* item = root->AddComponent<GameScripts::GroupCoinItem>();
    for (size_t i = 0; i < group.layouts.size(); ++i) {
        GameObject* layout = GameObject::Create("Layout_" + std::to_string(i), &root->transform());
        // listParent and listGroupCoin each gain one entry per layout, so they stay in step and
        // must be filled in the same order.
        item->listParent.emplace_back(layout);
        GameScripts::GroupCoinItem::GroupCoin coins;
        for (Vec2 at : group.layouts[i]) {
            GameObject* c = coin ? coin(&layout->transform()) : BuildCoinLook(&layout->transform());
            // The factory may return null; that coin is left out and the layout keeps the others.
            if (!c) continue;
            c->transform().SetLocalPosition(at);
            coins.listCoin.emplace_back(c);
        }
        item->listGroupCoin.push_back(std::move(coins));
    }
    // Reach measures to the center of the farthest coin, so its radius is added to take in the
    // edge: a farthest coin at x 2 gives 2.22.
    TemplateParts::ReturnWhenBehindView(root, CustomPool::PoolName::PoolItem, group.key,
                                        Reach(group) + CoinGroupBuilder::kCoinRadius);
    return root;
}

int CoinGroupLayout::MostCoins(const std::vector<CoinGroupLayout>& groups) {
    // Stays 0 when there are no groups.
    size_t most = 0;
    for (const CoinGroupLayout& group : groups)
        for (const auto& layout : group.layouts) most = std::max(most, layout.size());
    return static_cast<int>(most);
}

std::vector<CustomPool::ObjectPooling> CoinGroupBuilder::RegisterTemplates(const std::string& path,
                                                                           CoinFactory coin,
                                                                           int preloadAmount) {
    std::vector<CustomPool::ObjectPooling> pools;
    for (CoinGroupLayout& group : CoinGroupLayout::Load(path)) {
        std::string templatePath = "CoinGroups/" + CustomPool::ToString(group.key);
        // The factory keeps its own copies of group and coin, because the loaded list is gone once
        // this method returns.
        engine::Resources::Register(
            templatePath, [group, coin](engine::Transform* parent) { return Build(group, parent, coin); });
        CustomPool::ObjectPooling pool;
        pool.poolKey = group.key;
        pool.preloadAmount = preloadAmount;
        // Must follow Register, which is what makes this path known.
        pool.m_template = engine::Resources::Load(templatePath);
        pools.push_back(std::move(pool));
    }
    return pools;
}

}  // namespace game
