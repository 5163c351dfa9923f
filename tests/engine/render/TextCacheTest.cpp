#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

TEST(TextCache, KeepsRecentRunsAndDropsTheOldestPastCapacity) {
    auto target = OffscreenTarget::Create(64, 64);
    ASSERT_TRUE(target);
    TextCache cache(target->renderer(), 4);
    auto first = cache.Get("alpha", FontStyle::Regular, 20, 0);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(cache.Get("alpha", FontStyle::Regular, 20, 0).texture, first.texture);  // a hit
    // Size, face and outline are part of the key.
    EXPECT_NE(cache.Get("alpha", FontStyle::Regular, 21, 0).texture, first.texture);
    EXPECT_NE(cache.Get("alpha", FontStyle::Bold, 20, 0).texture, first.texture);
    EXPECT_NE(cache.Get("alpha", FontStyle::Regular, 20, 2).texture, first.texture);
    EXPECT_EQ(cache.size(), 4u);
    cache.Get("alpha", FontStyle::Regular, 20, 0);  // most recent again: "alpha" 21 is now the oldest
    for (int i = 0; i < 3; ++i) cache.Get("fill " + std::to_string(i), FontStyle::Regular, 20, 0);
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.Get("alpha", FontStyle::Regular, 20, 0).texture, first.texture);  // survived
    EXPECT_EQ(cache.Get("", FontStyle::Regular, 20, 0).texture, nullptr);
}

TEST(TextCache, AFullCacheTurningOverFindsEveryTextItStillHolds) {
    auto target = OffscreenTarget::Create(64, 64);
    ASSERT_TRUE(target);
    TextCache cache(target->renderer(), 3);
    auto text = [](int n) { return std::to_string(100 + n) + " m"; };
    std::vector<TextCache::Run> made;
    // A counter on the display: each new value evicts the oldest, the newest three stay hits.
    for (int n = 0; n < 12; ++n) {
        made.push_back(cache.Get(text(n), FontStyle::Regular, 20, 0));
        ASSERT_NE(made.back().texture, nullptr);
        EXPECT_EQ(cache.size(), static_cast<size_t>(std::min(n + 1, 3)));
        for (int k = std::max(0, n - 2); k <= n; ++k)  // oldest first, so the order of use stays that of making
            EXPECT_EQ(cache.Get(text(k), FontStyle::Regular, 20, 0).texture, made[static_cast<size_t>(k)].texture)
                << text(k) << " after " << text(n);
    }
}

TEST(Fonts, MissingFolderFallsBackToTheSystemFontsAndMeasuringStaysSane) {
    LogCapture log;
    Fonts::SetDirectory("/nonexistent/fonts");
    EXPECT_TRUE(Fonts::Available());  // the system's DejaVu is found after the override
    EXPECT_TRUE(log.Contains("/nonexistent/fonts"));
    Vec2 size = Fonts::Measure("Score", FontStyle::Bold, 30);
    EXPECT_GT(size.x, 50);
    EXPECT_GT(Fonts::LineHeight(FontStyle::Bold, 30), 30);
    Fonts::SetDirectory("");
}

}  // namespace
}  // namespace engine
