#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextCache.h"
#include "AllocCounter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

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

// The pixels of a run as drawn onto a black target, read back.
std::vector<Uint32> Drawn(OffscreenTarget& target, SDL_Texture* texture, int w, int h) {
    SDL_Renderer* r = target.renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect area{0, 0, w, h};
    SDL_RenderCopy(r, texture, &area, &area);
    SDL_RenderFlush(r);
    SDL_Surface* s = target.surface();
    std::vector<Uint32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x]);
    return pixels;
}

TEST(TextCache, ACounterTurningOverReusesItsTexturesAndDrawsWhatSdlTtfDraws) {
    auto target = OffscreenTarget::Create(256, 64);
    ASSERT_TRUE(target);
    TextCache cache(target->renderer(), 4);
    auto text = [](int n) { return std::to_string(n) + " m"; };
    std::vector<SDL_Texture*> textures;
    for (int n = 0; n < 4; ++n) textures.push_back(cache.Get(text(n), FontStyle::Bold, 30, 2).texture);
    for (int n = 4; n < 40; ++n) {
        SCOPED_TRACE(text(n));
        TextCache::Run run = cache.Get(text(n), FontStyle::Bold, 30, 2);
        // Each new value takes the texture of the oldest.
        EXPECT_EQ(run.texture, textures[static_cast<size_t>(n % 4)]);
        SDL_Surface* fresh = TTF_RenderUTF8_Blended(Fonts::Get(FontStyle::Bold, 30, 2), text(n).c_str(), {255, 255, 255, 255});
        ASSERT_NE(fresh, nullptr);
        ASSERT_EQ(run.width, fresh->w);
        ASSERT_EQ(run.height, fresh->h);
        SDL_Texture* expected = SDL_CreateTextureFromSurface(target->renderer(), fresh);
        SDL_SetTextureBlendMode(expected, SDL_BLENDMODE_BLEND);
        EXPECT_EQ(Drawn(*target, run.texture, run.width, run.height), Drawn(*target, expected, fresh->w, fresh->h));
        SDL_DestroyTexture(expected);
        SDL_FreeSurface(fresh);
    }
    EXPECT_EQ(cache.size(), 4u);
    // Once its glyphs are known, turning over takes nothing from the heap of ours.
    std::vector<std::string> later;
    for (int n = 40; n < 80; ++n) later.push_back(text(n));
    size_t before = test::AllocationCount();
    for (const std::string& t : later) EXPECT_NE(cache.Get(t, FontStyle::Bold, 30, 2).texture, nullptr);
    EXPECT_EQ(test::AllocationCount() - before, 0u);
}

// A long message's texture is not kept for the short texts that take its entry after it; one that fits is.
TEST(TextCache, AnEntryGivesBackATextureFarLargerThanItsNewRun) {
    auto target = OffscreenTarget::Create(64, 64);
    ASSERT_TRUE(target);
    TextCache cache(target->renderer(), 1);
    auto widthOf = [](SDL_Texture* t) {
        int w = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    };
    TextCache::Run message = cache.Get("Kill monsters (25/25) and run 300 m in one run", FontStyle::Bold, 30, 2);
    ASSERT_NE(message.texture, nullptr);
    int messageRoom = widthOf(message.texture);
    TextCache::Run counter = cache.Get("7 m", FontStyle::Bold, 30, 2);
    ASSERT_NE(counter.texture, nullptr);
    EXPECT_LT(widthOf(counter.texture), messageRoom / 2);
    EXPECT_LE(widthOf(counter.texture), 2 * counter.width);
    SDL_Texture* small = counter.texture;
    EXPECT_EQ(cache.Get("8 m", FontStyle::Bold, 30, 2).texture, small);  // a run of about the same size keeps it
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
