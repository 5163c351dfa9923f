/*
 * Checks the game's layer table in both directions, name to number and number to name, and that
 * the engine's masks and default layer agree with it.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "game/core/PhysicsLayers.h"

namespace Layer = game::Layer;

namespace {

TEST(PhysicsLayersTest, NamesAndNumbersOfTheLayerTable) {
    struct Row {
        int layer;
        const char* name;
    };
    for (Row row : {Row{0, "Default"}, Row{2, "Ally"}, Row{3, "Ground"}, Row{9, "Enemy"}, Row{10, "Player"},
                    Row{13, "Deflector"}, Row{15, "Magnet"}}) {
        EXPECT_EQ(Layer::FromName(row.name), row.layer);
        EXPECT_EQ(Layer::NameOf(row.layer), row.name);
    }
    EXPECT_EQ(Layer::Enemy, 9);
    EXPECT_EQ(Layer::Player, 10);
    EXPECT_EQ(Layer::Magnet, 15);
    EXPECT_EQ(Layer::FromName("enemy"), -1) << "names are exact";
    EXPECT_EQ(Layer::NameOf(16), "");
    EXPECT_EQ(Layer::NameOf(-1), "");
    // A mask has one bit per layer, so layer 9 gives 1 << 9 = 512.
    EXPECT_EQ(engine::LayerMask::Of(Layer::Enemy).value, 512u);
    EXPECT_EQ(Layer::Default, engine::PhysicsLayers::Default) << "an object starts on the game's default layer";
    // Two layers sharing a name would fail here, because FromName can give back just one number
    // for it.
    for (int i = 0; i < Layer::Count; ++i)
        EXPECT_EQ(Layer::FromName(Layer::NameOf(i)), i) << "every name is unique";
}

}  // namespace
