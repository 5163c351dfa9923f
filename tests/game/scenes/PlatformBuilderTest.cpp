/*
 * Follows platforms from their JSON text to objects in the world. PlatformSet::Read turns a
 * content file into layouts and drops bad entries with a message, and PlatformBuilder::Build makes
 * hidden platform objects from a set, asking a factory given by the caller for each enemy. One
 * test reads the authored file and compares it with the first stage's waves, one builds from a
 * layout made by hand, and one reads faulty text. The fixture empties the world and the message
 * manager around every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/MessageManager.h"
#include "game/core/PhysicsLayers.h"
#include "game/run/Bounds2D.h"
#include "game/run/LevelSettings.h"
#include "game/run/PlatformController.h"
#include "game/run/SpawnEnemyOnPlatform.h"
#include "game/run/SpawnItemPooling.h"
#include "game/scenes/PlatformBuilder.h"

using CustomPool::PoolKey;
using engine::GameObject;
using engine::Vec2;
using game::PlatformBuilder;
using game::PlatformSet;

namespace {

class PlatformBuilderTest : public ::testing::Test {
protected:
    // Cleaning on both sides keeps out what a test of another suite left behind and leaves nothing
    // for the next one.
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        engine::World::Get().Reset();
        CustomMessage::MessageManager::Cleanup();
    }
};

TEST_F(PlatformBuilderTest, TheAuthoredSetReadsCleanlyAndHasEveryPlatformTheFirstStageAsksFor) {
    engine::ContentFile file = engine::ContentFile::Load(PlatformBuilder::kPlatforms);
    PlatformSet set = PlatformSet::Read(file);
    // The first error goes into the failure message; the check for an empty list keeps front()
    // from being called on one.
    EXPECT_TRUE(file.ok()) << (file.errors().empty() ? "" : file.errors().front());
    std::set<std::string> names;
    std::set<float> widths;
    for (const auto& layout : set.platforms) {
        SCOPED_TRACE(layout.name);
        names.insert(layout.name);
        // Equal widths fall together in the set, so platforms of 6, 6 and 8 count as two widths.
        widths.insert(layout.width());
        EXPECT_GE(layout.width(), 4.f);
        EXPECT_LE(layout.width(), 12.f);
        // Ledges within a hero's double jump (about 5) and leaving him room to run under the lowest.
        for (const auto& ledge : layout.ledges) {
            EXPECT_GE(ledge.height, 1.5f);
            EXPECT_LE(ledge.height, 4.5f);
        }
        for (const auto& slot : layout.itemSlots) EXPECT_FALSE(slot.keys.empty());
    }
    EXPECT_GE(widths.size(), 4u);  // a range of widths, not one platform in copies
    // Checked one way only: each name a wave asks for must be authored, while a platform that no
    // wave uses is accepted.
    GameScripts::LevelSettings stage = GameScripts::LevelSettings::Load("stages/stage1.json");
    for (const auto& wave : stage.listWaveSetting)
        for (const std::string& name : wave.platformNames) EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(PlatformBuilderTest, BuildsHiddenNamedCopiesWithLedgesSlotsAndEnemies) {
    PlatformSet set;
    PlatformSet::Layout layout;
    layout.name = "Platform_Test";
    // Two copies are asked for, so the one enemy below is made twice, while each copy has a single
    // item slot.
    layout.count = 2;
    layout.ledges = {{0, 4, 1.6f, PlatformSet::Style::Wood}, {5, 3, 2.8f, PlatformSet::Style::Stone}};
    layout.itemSlots = {{{2, 2.4f}, {PoolKey::CoinGroup1, PoolKey::ItemMagnet}}};
    layout.enemies = {{PoolKey::Enemy_Chopper, {6, 2.8f}}};
    layout.enemySpawnOffsets = {{1, 1.6f}, {6, 2.8f}};
    set.platforms = {layout};
    std::vector<std::pair<PoolKey, GameObject*>> made;
    // Keeps the kind and the object of each call for the checks below. It sets no position, so
    // where the enemies stand is the builder's doing.
    auto factory = [&](PoolKey kind, engine::Transform* parent) {
        GameObject* go = GameObject::Create("Enemy", parent);
        made.emplace_back(kind, go);
        return go;
    };
    std::vector<GameScripts::PlatformController*> built = PlatformBuilder::Build(set, factory);
    engine::World::Get().Frame(1 / 60.f);

    ASSERT_EQ(built.size(), 2u);
    GameScripts::PlatformController* p = built[0];
    EXPECT_EQ(p->gameObject()->name(), "Platform_Test");
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // The ledges cover 0 to 4 and 5 to 8, so the width is 8 with the gap between them counted in.
    EXPECT_FLOAT_EQ(p->platformSizeX(), 8);
    std::vector<engine::BoxCollider2D*> boxes;
    // The true takes in inactive objects, which is needed because the platform is still hidden.
    p->gameObject()->GetComponentsInChildren(boxes, true);
    ASSERT_EQ(boxes.size(), 2u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& ledge = layout.ledges[i];
        EXPECT_EQ(boxes[i]->gameObject()->layer, game::Layer::Platform);
        EXPECT_FLOAT_EQ(boxes[i]->size().x, ledge.width);
        // A box is placed by its centre: the second ledge starts at 5 and is 3 wide, so its offset
        // is 6.5.
        EXPECT_FLOAT_EQ(boxes[i]->offset().x, ledge.x + ledge.width / 2);
        EXPECT_FLOAT_EQ(boxes[i]->offset().y + boxes[i]->size().y / 2, ledge.height);  // the top is the ledge
    }
    std::vector<GameScripts::SpawnItemPooling*> slots;
    p->gameObject()->GetComponentsInChildren(slots, true);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->listItemSpawn, (std::vector<PoolKey>{PoolKey::CoinGroup1, PoolKey::ItemMagnet}));
    EXPECT_EQ(slots[0]->transform().localPosition(), (Vec2{2, 2.4f}));
    EXPECT_FALSE(slots[0]->isCanSpawn);  // the platform's placement brings the item
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].first, PoolKey::Enemy_Chopper);
    EXPECT_EQ(made[0].second->transform().localPosition(), (Vec2{6, 2.8f}));
    EXPECT_EQ(p->GetComponent<GameScripts::SpawnEnemyOnPlatform>()->listEnemySpawnPos, layout.enemySpawnOffsets);

    p->Spawn({30, -3});
    // The ledge's object is exactly at the spawn point although its top is 1.6 higher, so a
    // ledge's place within the platform is carried by the box offset, not by the transform.
    EXPECT_EQ(boxes[0]->gameObject()->transform().position(), (Vec2{30, -3}));
}

TEST_F(PlatformBuilderTest, BadEntriesAreNamedAndLeftOut) {
    engine::LogCapture log;
    engine::ContentFile file = engine::ContentFile::FromText("platforms.json", R"({
        "look": { "stone": "#808080", "stoneDark": "#606060", "soil": "#604020", "wood": "#a06030",
                  "woodDark": "#603010", "lip": "#40a040", "lipTip": "#60c060" },
        "platforms": [
            { "name": "Empty", "ledges": [ { "width": 0, "height": 2 } ] },
            { "name": "Ok", "ledges": [ { "width": 6, "height": 2 } ],
              "itemSlots": [ { "at": [1, 2.5], "keys": ["CoinGroup99", "CoinGroup2"] } ],
              "enemies": [ { "kind": "Enemy_Dragon", "at": [3, 2] } ] }
        ]
    })");
    PlatformSet set = PlatformSet::Read(file);
    // The zero width gives two messages: the ledge is refused for its width, which leaves the
    // platform without a ledge, so the platform is refused as well.
    for (const char* expected : {"platforms.json: platforms[0].ledges[0].width: expected a number from 0.25 to 40",
                                 "platforms.json: platforms[0].ledges: expected at least one ledge",
                                 "platforms.json: platforms[1].itemSlots[0].keys[0]: no pool key \"CoinGroup99\"",
                                 "platforms.json: platforms[1].enemies[0].kind: no pool key \"Enemy_Dragon\""})
        EXPECT_TRUE(log.Contains(expected)) << expected;
    // "Ok" is platforms[1] in the messages, which count as the file does, but the first entry of
    // the set once "Empty" is gone.
    ASSERT_EQ(set.platforms.size(), 1u);
    // One bad key costs the slot only that key, and the good one beside it is kept.
    EXPECT_EQ(set.platforms[0].itemSlots[0].keys, (std::vector<PoolKey>{PoolKey::CoinGroup2}));
    EXPECT_TRUE(set.platforms[0].enemies.empty());
}

}  // namespace
