/*
 * Checks how image addresses turn into file names and how images are fetched through the cache.
 * CacheFileName names the file kept in the cache, while SourceFileName gives the plain name found
 * in an address. In the fetch tests a source folder takes the place of the network: what is found
 * there is stored in the cache, which answers from then on. The answer to a fetch comes with a
 * later frame.
 */
#include <regex>
#include <set>

#include "PlatformFixture.h"
#include "engine/platform/ImageCache.h"

using namespace engine;
using platform_test::PlatformTest;
namespace fs = std::filesystem;

namespace {

TEST(ImageCacheNamesTest, HostileAddressesGiveFlatNamesInsideTheCache) {
    ImageCache::Configure("/data/image-cache", "");
    const char* urls[] = {
        "https://cdn.example/icons/a.png",
        "https://cdn.example/icons/b.png",
        "https://cdn.example/../../../etc/passwd",
        "https://cdn.example/..%2F..%2Fhome%2Fme%2F.ssh%2Fid_rsa",
        "/etc/passwd",
        "../../outside.png",
        "C:\\Windows\\system32\\evil.dll",
        "https://cdn.example/x.png/../../../../tmp/y",
        "https://cdn.example/icon.PNG?size=../../big",
        "https://cdn.example/a\nb.png",
        "",
        "https://cdn.example/"
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
        "aaaaaaaaaaaa"
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
        "aaaaaaaa.png",
    };
    // Sixteen hex digits and a known extension leave no room for a slash or a parent folder,
    // whatever the address holds.
    std::regex flat("[0-9a-f]{16}\\.(png|jpg|jpeg|gif|webp|bmp|img)");
    std::set<std::string> names;
    for (const char* url : urls) {
        std::string name = ImageCache::CacheFileName(url);
        EXPECT_TRUE(std::regex_match(name, flat)) << url << " -> " << name;
        EXPECT_EQ(fs::path(ImageCache::CachePath(url)).parent_path(), fs::path("/data/image-cache")) << url;
        names.insert(name);
    }
    // As many names as addresses means that no two of them share a cache file.
    EXPECT_EQ(names.size(), std::size(urls));
    // substr(16) skips the hex digits; the extension is in lower case and the query plays no part
    // in it.
    EXPECT_EQ(ImageCache::CacheFileName("https://cdn.example/icon.PNG?size=../../big").substr(16), ".png");
}

TEST(ImageCacheNamesTest, SourceNamesKeepOnlySafeCharacters) {
    struct Case {
        const char* url;
        const char* name;
    };
    // The query goes first, or the slash in x=/y would make y the last segment. The last segment
    // then loses characters such as space, $ and %, so %2F becomes 2F and is not decoded to a
    // slash.
    for (Case c :
         {Case{"https://cdn.example/icons/a.png", "a.png"},
          Case{"https://cdn.example/../../etc/passwd", "passwd"}, Case{"https://cdn.example/..", ""},
          Case{"https://cdn.example/a%2F..%2Fb.png", "a2F..2Fb.png"}, Case{"https://cdn.example/", ""},
          Case{"https://cdn.example", ""}, Case{"https://cdn.example/ic on$.png?x=/y", "icon.png"}})
        EXPECT_EQ(ImageCache::SourceFileName(c.url), c.name) << c.url;
}

struct ImageFetchTest : PlatformTest {
    platform_test::TempDir dir;
    std::optional<ImageCache::Result> got;
    void SetUp() override {
        PlatformTest::SetUp();
        fs::create_directories(dir.Path() / "source");
        dir.Write("source/a.png", "PNGDATA");
        // This file exists, but beside source and not in it, so a fetch that returned it would
        // have left its folder.
        dir.Write("secret.png", "SECRET");
        ImageCache::Configure(dir / "cache", dir / "source");
    }
    void Fetch(const std::string& url) {
        got.reset();
        ImageCache::Fetch(url, [this](const ImageCache::Result& r) { got = r; });
        EXPECT_FALSE(got.has_value());
        Frames(2);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(got.has_value());
    }
};

TEST_F(ImageFetchTest, DownloadsOnceThenServesFromTheCache) {
    Fetch("https://cdn.example/icons/a.png");
    EXPECT_TRUE(got->ok);
    EXPECT_FALSE(got->fromCache);
    EXPECT_EQ(std::string(got->bytes.begin(), got->bytes.end()), "PNGDATA");
    EXPECT_TRUE(fs::exists(ImageCache::CachePath("https://cdn.example/icons/a.png")));
    // With the source gone, only the cached copy can answer the next fetch; once that is evicted
    // too, the third one fails.
    fs::remove(dir.Path() / "source/a.png");
    Fetch("https://cdn.example/icons/a.png");
    EXPECT_TRUE(got->ok);
    EXPECT_TRUE(got->fromCache);
    ImageCache::Evict("https://cdn.example/icons/a.png");
    Fetch("https://cdn.example/icons/a.png");
    EXPECT_FALSE(got->ok);
}

TEST_F(ImageFetchTest, MissingOrEscapingSourcesFailCleanly) {
    for (const char* url : {"https://cdn.example/none.png", "https://cdn.example/../secret.png",
                            "file:///etc/passwd", "https://cdn.example/..", "not a url"}) {
        Fetch(url);
        EXPECT_FALSE(got->ok) << url;
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "cache"));  // nothing was written
}

}  // namespace
