/*
 * Writes a small pool description to a temporary file, lets StagePools build from it and reads
 * back how many copies each pool starts with. The world, the resources and the messages are
 * global, so they are reset before the one template used by the pools is registered, and again
 * after each test. The cases cover preload counts outside the allowed range and the collect
 * effect's count, which a coin group's size can raise.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/scenes/StagePools.h"

namespace {

using CustomPool::PoolManager;
using CustomPool::PoolName;

class StagePoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleaning comes first because it also clears the registered resources; done afterwards it
        // would remove the template again.
        Clean();
        engine::Resources::Register("Items/Magnet", [](engine::Transform* parent) {
            return engine::GameObject::Create("Magnet", parent);
        });
    }
    void TearDown() override {
        Clean();
        std::filesystem::remove(_file);
    }
    static void Clean() {
        engine::World::Get().Reset();
        engine::Resources::Clear();
        CustomMessage::MessageManager::Cleanup();
    }
    void Build(const std::string& text, int collectEffects = 0) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Build opens the file.
        std::ofstream(_file) << text;
        game::StagePools::Build({}, collectEffects, _file.string());
    }
    static int Copies(PoolName name) {
        // Looks at the pool's first entry only. A result of -1 means that there is no pool or no
        // entry, which keeps that case apart from an entry with 0 copies.
        auto* manager = PoolManager::GetPool(name);
        return manager && !manager->listObjectPooling.empty() ? manager->listObjectPooling[0].Count() : -1;
    }

    std::filesystem::path _file = std::filesystem::temp_directory_path() / "fivefold-stage-pools-test.json";
};

// Copies are all made while the stage is built: an absurd count is cut and named, not obeyed.
TEST_F(StagePoolsTest, PreloadCountsOutsideTheirRangeAreReportedAndCut) {
    // The capture has to exist before the build, as the messages are logged during it.
    engine::LogCapture log;
    Build(R"({"PoolItem": [{"key": "ItemMagnet", "template": "Items/Magnet", "preload": 100000000}],
              "PoolEfx": [{"key": "Efx_ItemCollect", "template": "Items/Magnet", "preload": -3}],
              "PoolEnemy": [{"key": "AntbowArrow", "template": "Items/Magnet", "preload": 4}]})");
    // Each count goes to the nearest end of the range: 100000000 becomes 256 and -3 becomes 0,
    // while 4 lies inside and stays.
    EXPECT_EQ(Copies(PoolName::PoolItem), 256);
    EXPECT_EQ(Copies(PoolName::PoolEfx), 0);
    EXPECT_EQ(Copies(PoolName::PoolEnemy), 4);
    EXPECT_TRUE(log.Contains("PoolItem[0].preload: expected 0 to 256 copies"));
    EXPECT_TRUE(log.Contains("PoolEfx[0].preload: expected 0 to 256 copies"));
}

// The collect effect starts with one copy per coin of the largest group, whatever the file says less; no
// other pool is touched, and a file asking for more keeps its count.
TEST_F(StagePoolsTest, TheCollectEffectPoolHoldsAWholeCoinGroupsEffectsFromTheStart) {
    // The larger number wins: 6 with 10 coins gives 10, 12 with 10 stays 12, and 6 with no coins
    // stays 6.
    const struct {
        int preload, mostCoins, expected;
    } cases[] = {{6, 10, 10}, {12, 10, 12}, {6, 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.preload) + " preloaded, " + std::to_string(c.mostCoins) + " coins");
        Clean();
        // The cases share one test, so the fresh start that the framework gives between tests is
        // made by hand here; cleaning has also removed the template, which this registers again.
        SetUp();
        Build(R"({"PoolEfx": [{"key": "Efx_ItemCollect", "template": "Items/Magnet", "preload": )" +
                  std::to_string(c.preload) + R"(}],
                  "PoolEnemy": [{"key": "AntbowArrow", "template": "Items/Magnet", "preload": 4}]})",
              c.mostCoins);
        EXPECT_EQ(Copies(PoolName::PoolEfx), c.expected);
        EXPECT_EQ(Copies(PoolName::PoolEnemy), 4);
    }
}

}  // namespace
