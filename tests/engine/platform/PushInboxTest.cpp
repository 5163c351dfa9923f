/*
 * Checks how notifications reach the receiver, whether posted as JSON text, as a struct or through
 * a polled file. They are handed over in a later frame and wait while no receiver is set. A
 * payload with a value of the wrong type is dropped whole with a log line. The fixture collects
 * what arrives in received.
 */
#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/PushInbox.h"

using namespace engine;
using platform_test::PlatformTest;

namespace {

struct PushInboxTest : PlatformTest {
    std::vector<PushNotification> received;
    void SetUp() override {
        PlatformTest::SetUp();
        PushInbox::SetReceiver([this](const PushNotification& n) { received.push_back(n); });
    }
};

TEST_F(PushInboxTest, PayloadArrivesOnALaterFrameWithItsData) {
    ASSERT_TRUE(PushInbox::PostJson(
        R"({"title": "Gift", "body": "Come back", "data": {"all": "hello", "coins": 50}, "foreground": false})"));
    EXPECT_TRUE(received.empty());
    Frames(2);
    ASSERT_EQ(received.size(), 1u);
    auto& n = received[0];
    EXPECT_EQ(n.title, "Gift");
    EXPECT_FALSE(n.foreground);
    ASSERT_TRUE(n.data.has_value());
    // The map holds only strings, so the number 50 arrives as "50".
    EXPECT_EQ(*n.data, (std::map<std::string, std::string>{{"all", "hello"}, {"coins", "50"}}));

    ASSERT_TRUE(PushInbox::PostJson(R"({"title": "No data"})"));
    Frames(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[1].data.has_value());
    // A payload that leaves foreground out counts as true.
    EXPECT_TRUE(received[1].foreground);
}

TEST_F(PushInboxTest, MalformedPayloadsAreDroppedWithALogLine) {
    for (const char* bad : {"", "{", "not json", "[]", "42", R"({"title": 3})", R"({"data": ["a"]})",
                            R"({"data": "x"})", R"({"foreground": "yes"})", R"({"body": null})"}) {
        // A new capture for each payload keeps the log line of an earlier one from passing the
        // check.
        LogCapture log;
        EXPECT_FALSE(PushInbox::PostJson(bad)) << bad;
        EXPECT_TRUE(log.Contains("malformed notification dropped")) << bad;
    }
    Frames(2);
    EXPECT_TRUE(received.empty());
}

TEST_F(PushInboxTest, NotificationsWaitForAReceiver) {
    PushInbox::SetReceiver({});
    PushInbox::Post({"t", "b", std::nullopt, false});
    Frames(2);
    EXPECT_TRUE(received.empty());
    PushInbox::SetReceiver([this](const PushNotification& n) { received.push_back(n); });
    Frames(2);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(PushInboxTest, InboxFileIsReadOnceAndBadEntriesSkipped) {
    platform_test::TempDir dir;
    dir.Write("inbox.json", R"([{"title": "one"}, {"title": 1}, {"title": "two", "data": {"k": "v"}}])");
    PlatformConfig config;
    config.pushInboxPath = dir / "inbox.json";
    // With 0.1 s between polls, each wait of 0.5 s below spans several.
    config.pushPollSeconds = 0.1f;
    Platform::Init(config);
    LogCapture log;
    Seconds(0.5f);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].title, "one");
    EXPECT_EQ(received[1].title, "two");
    EXPECT_TRUE(log.Contains("malformed notification dropped"));
    Seconds(0.5f);
    // The polls of the second wait bring no second delivery.
    EXPECT_EQ(received.size(), 2u);

    // New content is picked up, and a single object does as well as an array.
    dir.Write("inbox.json", "{\"title\": \"three\"}");
    Seconds(0.5f);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2].title, "three");
}

}  // namespace
