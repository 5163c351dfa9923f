/*
 * Checks the mapping between sorting layer names and the numbers a renderer uses, and how a
 * renderer's layer is set by name. A lower number draws further back, with Default at 0.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SortingLayers.h"

using game::SortingLayers;

namespace {

TEST(SortingLayersTest, NamesMapToTheEnginesNumbersBackToFront) {
    const auto& names = SortingLayers::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(SortingLayers::ValueOf("Default"), 0) << "a renderer that names no layer is on Default";
    EXPECT_LT(SortingLayers::ValueOf("sky"), 0) << "the backdrop draws behind Default";
    EXPECT_GT(SortingLayers::ValueOf("ground"), 0);
    // Neighbouring names must have consecutive numbers: the one listed right after Default is 1,
    // the one right before it is -1.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_EQ(SortingLayers::ValueOf(names[i]), SortingLayers::ValueOf(names[i - 1]) + 1) << names[i];
    for (const auto& name : names) EXPECT_EQ(SortingLayers::NameOf(SortingLayers::ValueOf(name)), name);
    // No layer has number 100, so the lookup falls back to Default.
    EXPECT_EQ(SortingLayers::NameOf(100), "Default");
    EXPECT_FALSE(SortingLayers::Has("Hero")) << "names are exact";
}

TEST(SortingLayersTest, AnUnknownNameKeepsTheLayerWithALogLine) {
    engine::World::Get().Reset();
    auto* renderer = engine::GameObject::Create("Bad")->AddComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(SortingLayers::Set(*renderer, "hero"));
    EXPECT_EQ(SortingLayers::NameOf(renderer->sortingLayer), "hero");
    // Starts after the successful Set, so a line found here comes from the bad name.
    engine::LogCapture capture;
    EXPECT_FALSE(SortingLayers::Set(*renderer, "nonsense"));
    EXPECT_TRUE(capture.Contains("unknown sorting layer 'nonsense'"));
    // The failed call must leave the earlier layer in place, not drop the sprite to Default.
    EXPECT_EQ(SortingLayers::NameOf(renderer->sortingLayer), "hero");
    engine::World::Get().Reset();
}

}  // namespace
