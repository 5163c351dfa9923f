/*
 * Checks the on-disk cache that spares a launch from synthesising clips again. Wrap takes a name,
 * a key and a rendering and returns a callable, which reads the stored samples if they match or
 * else renders and stores them. The tests wrap a rendering that counts its runs, so a cache hit
 * shows as an unchanged count. A launch is imitated by wrapping again or by clearing and reloading
 * the library.
 */
#include "engine/audio/ClipCache.h"

#include <fstream>

#include "AudioTestSupport.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"

using engine::ClipCache;
using Pcm = engine::AudioClip::Pcm;

namespace {

namespace fs = std::filesystem;

// Gives each test its own cache folder, with the pruning of other builds' folders turned off.
class ClipCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ClipCache::Configure(dir.path / "cache", false); }
    void TearDown() override {
        // The cache settings are static, so they are switched off before the temporary folder they
        // point to is removed.
        ClipCache::Configure({}, false);
        engine::AudioSystem::Shutdown();
    }
    // A rendering that counts how often it really runs.
    engine::AudioClip::Rendering Counted(Pcm samples) {
        // Holds a pointer to the fixture for the count but its own copy of the samples, so it must
        // not run after the test has ended.
        return [this, samples] {
            ++renders;
            return samples;
        };
    }
    // Stored files lie one level down, as cache/<build>/<name>.clip, so each build folder is
    // searched. The result is an empty path if no folder has the clip. The cache folder itself
    // must exist, or the iterator throws.
    fs::path CachedFile(const std::string& name) const {
        for (const auto& build : fs::directory_iterator(dir.path / "cache"))
            if (fs::exists(build.path() / (name + ".clip"))) return build.path() / (name + ".clip");
        return {};
    }
    audiotest::TempDir dir;
    int renders = 0;
};

TEST_F(ClipCacheTest, ALaterLaunchHearsTheStoredRenderingAndAChangedClipIsRenderedAgain) {
    const Pcm tone{3277, -16384, 26214};
    // The trailing call matters: Wrap only builds the callable, and running it does the reading or
    // rendering.
    EXPECT_EQ(ClipCache::Wrap("tone", 7, Counted(tone))(), tone);
    EXPECT_EQ(ClipCache::Wrap("tone", 7, Counted(tone))(), tone);
    EXPECT_EQ(renders, 1) << "the second launch reads what the first stored";
    const Pcm changed{6553};
    EXPECT_EQ(ClipCache::Wrap("tone", 8, Counted(changed))(), changed);
    EXPECT_EQ(renders, 2) << "another key is another clip";
    EXPECT_EQ(ClipCache::Wrap("tone", 8, Counted(changed))(), changed);
    EXPECT_EQ(renders, 2);
}

TEST_F(ClipCacheTest, ADamagedOrForeignFileIsRenderedAnewAndReplaced) {
    const Pcm tone{8192, 16384};
    ClipCache::Wrap("tone", 3, Counted(tone))();
    const fs::path file = CachedFile("tone");
    ASSERT_FALSE(file.empty());
    std::string good;
    {
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string otherKey = good;
    // XOR with a nonzero value is certain to change the byte, whatever the key was.
    otherKey[8] = static_cast<char>(otherKey[8] ^ 0x5a);  // the key follows the 8-byte format tag
    std::string older = good;
    // Index 7 is the last byte of the 8-byte tag, so only the format version differs.
    older[7] = '1';  // the tag of an older build's float samples
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 2)},
        {"a longer tail than its count", good + "abcd"},
        {"another format", "RIFF" + good.substr(4)},
        {"another clip's key", otherKey},
        {"an older build's format", older},
    };
    // Each case overwrites the stored file, expects one new rendering with the right samples, then
    // runs again. An unchanged count the second time proves that the bad file was replaced and not
    // just passed over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const int before = renders;
        EXPECT_EQ(ClipCache::Wrap("tone", 3, Counted(tone))(), tone);
        EXPECT_EQ(renders, before + 1);
        ClipCache::Wrap("tone", 3, Counted(tone))();
        EXPECT_EQ(renders, before + 1) << "the file was replaced by a good one";
    }
}

TEST_F(ClipCacheTest, WithoutAWritableFolderOrWhenOffEveryLaunchRendersAndNothingElseChanges) {
    // An ordinary file stands where the folder should be, so nothing can be created below it. This
    // also works for a user whom permissions would not stop.
    std::ofstream(dir.path / "file") << "not a folder";
    ClipCache::Configure(dir.path / "file", false);
    const Pcm tone{16384};
    EXPECT_EQ(ClipCache::Wrap("tone", 1, Counted(tone))(), tone);
    EXPECT_EQ(ClipCache::Wrap("tone", 1, Counted(tone))(), tone);
    EXPECT_EQ(renders, 2);
    // An empty path turns the cache off; the rendering then runs directly, taking the count from 2
    // to 3.
    ClipCache::Configure({}, false);
    EXPECT_FALSE(ClipCache::enabled());
    ClipCache::Wrap("tone", 1, Counted(tone))();
    EXPECT_EQ(renders, 3);
}

TEST_F(ClipCacheTest, AnotherBuildsFolderIsPrunedOnlyWhenAsked) {
    fs::create_directories(dir.path / "cache" / "old-build");
    ClipCache::Configure(dir.path / "cache", false);
    EXPECT_TRUE(fs::exists(dir.path / "cache" / "old-build")) << "a shared folder keeps other programs' clips";
    // The second argument asks for pruning, which happens during Configure itself, before any clip
    // is wrapped.
    ClipCache::Configure(dir.path / "cache", true);
    EXPECT_FALSE(fs::exists(dir.path / "cache" / "old-build"));
}

TEST_F(ClipCacheTest, TheLibrarySynthesisesAClipOnceAcrossLaunchesAndItSoundsTheSame) {
    dir.Write("audio/effects/beep.json", R"({"tones": [{"wave": "square", "freq": "A5", "duration": 0.1}]})");
    ASSERT_EQ(engine::AudioLibrary::Load(dir.path / "audio", engine::AudioSettings{}), 1u);
    const Pcm first = engine::AudioLibrary::Find("beep")->pcm();
    ASSERT_FALSE(CachedFile("beep").empty());
    // Empties memory but not the disk, as a restart would, so the next Load has to get the clip
    // from the cache.
    engine::AudioLibrary::Clear();
    const auto stored = fs::last_write_time(CachedFile("beep"));
    ASSERT_EQ(engine::AudioLibrary::Load(dir.path / "audio", engine::AudioSettings{}), 1u);
    EXPECT_EQ(engine::AudioLibrary::Find("beep")->pcm(), first);
    EXPECT_EQ(fs::last_write_time(CachedFile("beep")), stored) << "read, not written again";
    engine::AudioLibrary::Clear();
    // The name stays the same and only the description changes, so the stored file must be
    // rejected by its key.
    dir.Write("audio/effects/beep.json", R"({"tones": [{"wave": "sine", "freq": "A4", "duration": 0.1}]})");
    ASSERT_EQ(engine::AudioLibrary::Load(dir.path / "audio", engine::AudioSettings{}), 1u);
    EXPECT_NE(engine::AudioLibrary::Find("beep")->pcm(), first) << "an edited clip is synthesised anew";
}

}  // namespace
