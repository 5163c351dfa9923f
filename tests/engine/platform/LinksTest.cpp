/*
 * Checks which links may be opened and the exact text they are opened with. Accepted links are
 * read back from opened(), so a refused one must both return false and leave no entry there. The
 * store address and the installed apps come from the settings given in SetUp.
 */
#include "PlatformFixture.h"
#include "engine/platform/Links.h"

using namespace engine;
using platform_test::PlatformTest;

namespace {

struct LinksTest : PlatformTest {
    void SetUp() override {
        PlatformTest::SetUp();
        Links::Configure({{"com.example.installed"}, "https://store.example/app?id={id}", false});
    }
};

TEST_F(LinksTest, MailLinkPercentEncodesSubjectAndBody) {
    ASSERT_TRUE(Links::OpenMail("help.desk+game@example.com", "com.example.gameFeedback",
                                "Hi there & bye+now!\n?=#"));
    ASSERT_EQ(Links::opened().size(), 1u);
    // In the body a space becomes %20 and a plus becomes %2B, while the plus in the address stays
    // as it is.
    EXPECT_EQ(Links::opened()[0],
              "mailto:help.desk+game@example.com?subject=com.example.gameFeedback"
              "&body=Hi%20there%20%26%20bye%2Bnow%21%0A%3F%3D%23");
    // é is two bytes in UTF-8, and each is encoded on its own.
    EXPECT_EQ(Links::PercentEncode("é~-._"), "%C3%A9~-._");
}

TEST_F(LinksTest, InvalidAddressesAndUrlsAreRefused) {
    // A ? or & in the address could add fields or a second recipient to the link.
    for (const char* address :
         {"", "@example.com", "me@", "me@example.com?cc=other@example.com", "me@example.com&body=x",
          "me @example.com", "me@exa@mple.com", "me%40x@example.com", "me@example.com\n"})
        EXPECT_FALSE(Links::OpenMail(address, "s", "b")) << address;
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "http://", "https://a b.example/",
                            "https://example.com/\n", "ftp://example.com/", "https://user@evil.example/",
                            "; rm -rf /", "mailto:me@example.com"})
        EXPECT_FALSE(Links::OpenUrl(url)) << url;
    EXPECT_TRUE(Links::opened().empty());
    EXPECT_TRUE(Links::OpenUrl("HTTPS://example.com/path?q=1#top"));
}

TEST_F(LinksTest, StorePagesAndInstalledAppsUseTheSettings) {
    EXPECT_TRUE(Links::CanLaunch("com.example.installed"));
    EXPECT_FALSE(Links::CanLaunch("com.example.other"));
    EXPECT_FALSE(Links::CanLaunch(""));
    ASSERT_TRUE(Links::OpenStorePage("com.example.other"));
    EXPECT_EQ(Links::opened().back(), "https://store.example/app?id=com.example.other");
    EXPECT_FALSE(Links::OpenStorePage("com.example&x=1"));
    EXPECT_FALSE(Links::OpenStorePage("../evil"));
    // Still the one page from above: the ids with & and / were refused and added nothing.
    EXPECT_EQ(Links::opened().size(), 1u);
}

}  // namespace
