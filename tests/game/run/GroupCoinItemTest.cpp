/*
 * Checks a coin group that shows one of its layouts each time it is activated, with that layout's
 * coins all restored. The group is switched off and on to stand for its return from the pool. Two
 * lists run in parallel, the layout parents and their coins, and are matched by index.
 */
#include <set>

#include "SceneryFixture.h"
#include "game/run/GroupCoinItem.h"

using engine::GameObject;
using GameScripts::GroupCoinItem;

namespace {

class GroupCoinItemTest : public scenery_test::SceneryTest {
protected:
    // Three layouts of two coins each.
    GroupCoinItem* MakeGroup() {
        // Lives until the return, so both lists are complete by the time it ends.
        scenery_test::Building building;
        GameObject* go = GameObject::Create("CoinGroup");
        auto* group = go->AddComponent<GroupCoinItem>();
        for (int layout = 0; layout < 3; ++layout) {
            GameObject* parent = GameObject::Create("Layout" + std::to_string(layout), &go->transform());
            group->listParent.emplace_back(parent);
            GroupCoinItem::GroupCoin coins;
            for (int c = 0; c < 2; ++c) coins.listCoin.emplace_back(GameObject::Create("Coin", &parent->transform()));
            group->listGroupCoin.push_back(std::move(coins));
        }
        return group;
    }
    static int ActiveLayouts(GroupCoinItem* g) {
        int n = 0;
        for (auto& p : g->listParent) n += p->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(GroupCoinItemTest, ShowsOneLayoutWithAllItsCoinsBackEachTimeItComesIntoPlay) {
    GroupCoinItem* group = MakeGroup();
    std::set<int> seen;
    // If layouts are drawn evenly, 30 rounds miss one of the three only about once in 64000 runs.
    for (int round = 0; round < 30; ++round) {
        int layout = group->currentLayout();
        ASSERT_GE(layout, 0);
        seen.insert(layout);
        EXPECT_EQ(ActiveLayouts(group), 1);
        EXPECT_TRUE(group->listParent[static_cast<size_t>(layout)]->activeSelf());
        for (auto& coin : group->listGroupCoin[static_cast<size_t>(layout)].listCoin) {
            EXPECT_TRUE(coin->activeSelf());
            // Hiding the coins makes the check above count: with 30 rounds and three layouts some
            // layout must come back, and its coins have to be active again.
            coin->SetActive(false);  // picked up
        }
        group->gameObject()->SetActive(false);
        group->gameObject()->SetActive(true);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(GroupCoinItemTest, MismatchedListsDoNotBreakIt) {
    GroupCoinItem* group = MakeGroup();
    // Three layouts now face two coin lists, so layout 2 has no coins to restore. One layout must
    // still be shown.
    group->listGroupCoin.pop_back();
    for (int round = 0; round < 10; ++round) {
        group->gameObject()->SetActive(false);
        group->gameObject()->SetActive(true);
        EXPECT_EQ(ActiveLayouts(group), 1);
    }
}

}  // namespace
