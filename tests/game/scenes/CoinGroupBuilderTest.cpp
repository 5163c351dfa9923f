/*
 * Follows coin groups from their content file to pooled objects in play. Layouts are read into
 * lists of coin positions, then registered as templates whose pool entries go to a
 * PoolObjectManager, from which a placed platform or a direct Spawn takes a group. The tests that
 * play need a camera and the pool object in the world before the first spawn, and move time on by
 * single frames of a sixtieth of a second. Expected positions are worked out from the same content
 * the builders load, so moving a coin or a slot there does not break them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/run/GroupCoinItem.h"
#include "game/run/PlatformController.h"
#include "game/scenes/CoinGroupBuilder.h"
#include "game/scenes/PlatformBuilder.h"
#include "game/scenes/StageSceneryBuilder.h"

using CustomPool::PoolKey;
using engine::GameObject;
using engine::Vec2;
using game::CoinGroupBuilder;
using game::CoinGroupLayout;

namespace {

// Clean runs before as well as after each test, and TearDown is reached even when a fatal
// assertion ends the test early, so the next one starts with an empty world, resources and message
// manager.
class CoinGroupBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        engine::World::Get().Reset();
        engine::Resources::Clear();
        CustomMessage::MessageManager::Cleanup();
    }
};

TEST_F(CoinGroupBuilderTest, NineGroupsWhoseCoinsNeverOverlap) {
    engine::ContentFile file = engine::ContentFile::Load(CoinGroupBuilder::kCoinGroups);
    std::vector<CoinGroupLayout> groups = CoinGroupLayout::Read(file);
    // Asked after Read, so that faults found while reading the layouts can count as well as those
    // from loading; the first one is printed.
    EXPECT_TRUE(file.ok()) << (file.errors().empty() ? "" : file.errors().front());
    std::set<std::string> keys;
    for (const auto& group : groups) {
        keys.insert(CustomPool::ToString(group.key));
        for (size_t l = 0; l < group.layouts.size(); ++l) {
            const auto& coins = group.layouts[l];
            EXPECT_GE(coins.size(), 3u) << CustomPool::ToString(group.key) << " layout " << l;
            // Each pair is compared once: three coins give 0-1, 0-2 and 1-2. Coins exactly two
            // radii apart touch and still pass.
            for (size_t i = 0; i < coins.size(); ++i)
                for (size_t j = i + 1; j < coins.size(); ++j)
                    EXPECT_GE(Vec2::Distance(coins[i], coins[j]), 2 * CoinGroupBuilder::kCoinRadius)
                        << CustomPool::ToString(group.key) << " layout " << l << " coins " << i << ", " << j;
        }
    }
    std::set<std::string> expected;
    for (int i = 1; i <= 9; ++i) expected.insert("CoinGroup" + std::to_string(i));
    // Compared as sets, so the order of groups in the file is free, while a missing or an
    // additional key fails.
    EXPECT_EQ(keys, expected);
}

TEST_F(CoinGroupBuilderTest, LinesAndArcsAddTheirCoinsAndBadEntriesAreNamed) {
    engine::LogCapture log;
    engine::ContentFile file = engine::ContentFile::FromText("coins.json", R"({ "coinGroups": [
        { "key": "CoinGroup1", "layouts": [
            { "coins": [[0, 0]], "line": { "from": [1, 0], "step": [0.5, 0], "count": 3 } },
            { "arc": { "center": [0, 0], "radius": 2, "from": 180, "to": 0, "count": 3 } },
            { } ] },
        { "key": "ItemMagnet", "layouts": [ { "coins": [[0, 0]] } ] }
    ] })");
    std::vector<CoinGroupLayout> groups = CoinGroupLayout::Read(file);
    // The messages give the path to the entry with indices from zero, so layouts[2] is the third,
    // empty one.
    EXPECT_TRUE(log.Contains("coins.json: coinGroups[0].layouts[2]: a layout without coins"));
    EXPECT_TRUE(log.Contains("coins.json: coinGroups[1].key: not a coin group key: \"ItemMagnet\""));
    // Bad entries are dropped one by one. The first group loses its empty layout and keeps the
    // other two; the second goes as a whole because of its key, though its layout is well formed.
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].layouts.size(), 2u);
    // The listed coin comes first, then the line's: 1, 1 + 0.5 and 1 + 2 * 0.5. These values are
    // exact in binary, so plain equality works.
    EXPECT_EQ(groups[0].layouts[0], (std::vector<Vec2>{{0, 0}, {1, 0}, {1.5f, 0}, {2, 0}}));
    // Both ends of the arc get a coin, so three coins from 180 to 0 degrees stand at 180, 90 and
    // 0: (-2, 0), (0, 2) and (2, 0). Sine and cosine round, hence the tolerance.
    const auto& arc = groups[0].layouts[1];
    ASSERT_EQ(arc.size(), 3u);
    EXPECT_NEAR(arc[0].x, -2, 1e-5f);
    EXPECT_NEAR(arc[1].y, 2, 1e-5f);
    EXPECT_NEAR(arc[2].x, 2, 1e-5f);
}

TEST_F(CoinGroupBuilderTest, TemplatesFeedTheItemPoolAndAPlacedPlatformShowsOneLayout) {
    int coinsMade = 0;
    std::vector<CustomPool::ObjectPooling> pools =
        CoinGroupBuilder::RegisterTemplates(CoinGroupBuilder::kCoinGroups, [&](engine::Transform* parent) {
            ++coinsMade;
            return CoinGroupBuilder::BuildCoinLook(parent);
        });
    // The count has to be read here, before the list is moved into the pool manager below.
    ASSERT_EQ(pools.size(), 9u);
    EXPECT_TRUE(engine::Resources::Has("CoinGroups/CoinGroup6"));
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    {
        game::WakeTogether hold;
        GameObject::Create("PoolItem")
            ->AddComponent<CustomPool::PoolObjectManager>(CustomPool::PoolName::PoolItem, std::move(pools));
    }
    EXPECT_GT(coinsMade, 0);

    game::PlatformSet set = game::PlatformSet::Load(game::PlatformBuilder::kPlatforms);
    game::PlatformSet::Layout gap;
    for (const auto& l : set.platforms)
        if (l.name == "Platform_Gap") gap = l;
    gap.count = 1;
    // With one layout and a count of one, Build has a single platform to make, so front() is the
    // one placed and the pool serves nobody else.
    set.platforms = {gap};
    GameScripts::PlatformController* platform = game::PlatformBuilder::Build(set, {}).front();
    engine::World::Get().Frame(1 / 60.f);
    platform->Spawn({50, -3});

    auto* manager = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolItem);
    GameObject* group = nullptr;
    // Copies waiting in the pool are inactive children of the manager, so the active child is the
    // group the platform took.
    for (engine::Transform* child : manager->transform().children())
        if (child->gameObject()->activeSelf()) group = child->gameObject();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "CoinGroup6");
    // The slot's offset is relative to the platform, so the group must stand at the platform's
    // position plus that offset.
    EXPECT_EQ(group->transform().position(), (Vec2{50, -3} + gap.itemSlots[0].at));
    auto* item = group->GetComponent<GameScripts::GroupCoinItem>();
    ASSERT_NE(item, nullptr);
    int shown = 0;
    for (auto& parent : item->listParent) shown += parent->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // activeInHierarchy also needs the coin's parents to be on, so this ties the index from
    // currentLayout() to the one parent found shown above.
    const auto& coins = item->listGroupCoin[static_cast<size_t>(item->currentLayout())].listCoin;
    EXPECT_GE(coins.size(), 6u);
    for (auto& coin : coins) EXPECT_TRUE(coin->activeInHierarchy());
}

TEST_F(CoinGroupBuilderTest, AGroupDroppedInPlayGoesBackToItsPoolOnceItsFarthestCoinIsBehindTheView) {
    std::vector<CustomPool::ObjectPooling> pools = CoinGroupBuilder::RegisterTemplates();
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    {
        game::WakeTogether hold;
        GameObject::Create("PoolItem")
            ->AddComponent<CustomPool::PoolObjectManager>(CustomPool::PoolName::PoolItem, std::move(pools));
    }
    // The greatest sideways distance from the group's origin to a coin's outer edge, taken over
    // all layouts because the test does not know which one will be shown.
    float reach = 0;
    for (const CoinGroupLayout& group : CoinGroupLayout::Load(CoinGroupBuilder::kCoinGroups))
        if (group.key == PoolKey::CoinGroup6)
            for (const auto& layout : group.layouts)
                for (Vec2 coin : layout) reach = std::max(reach, std::abs(coin.x) + CoinGroupBuilder::kCoinRadius);
    auto* manager = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolItem);
    const float leftEdge = -camera->halfWidth();
    // The group's origin is behind the left edge of the view, the edge of its farthest coin not yet.
    GameObject* group = manager->Spawn(PoolKey::CoinGroup6, {leftEdge - reach + 0.5f, 0}, true);
    ASSERT_NE(group, nullptr);
    // The farthest edge can reach leftEdge - reach + 0.5 + reach, half a unit inside the view, so
    // the group must outlive this frame.
    engine::World::Get().Frame(1 / 60.f);
    EXPECT_TRUE(group->activeSelf());
    // The left edge moves one unit right, to half a unit past that farthest edge, and the next
    // frame has to retire the group.
    camera->transform().SetPosition({1, 0});
    engine::World::Get().Frame(1 / 60.f);
    EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(manager->Spawn(PoolKey::CoinGroup6, {30, 0}, true), group) << "the pool hands the same copy out again";
}

}  // namespace
