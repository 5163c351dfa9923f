/*
 * Boots the game, registers two callbacks with the push manager, drops a JSON array into the inbox
 * file and lets two seconds pass, then checks which callbacks ran, in what order, and that the
 * file is gone.
 */
#include <string>
#include <vector>

#include "game/services/PushNotifyManager.h"
#include "tests/game/scenes/ScenarioFixture.h"

namespace {

using GameScripts::PushNotifyManager;

// A notification written to the data folder's push inbox reaches the callbacks registered under its keys.
class ScenarioPushTest : public ScenarioTest {};

TEST_F(ScenarioPushTest, AReceivedNotificationIsRoutedToItsCallbacksThroughTheRealInbox) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(PushNotifyManager::instance) << "the application makes its push manager";
    std::vector<std::string> heard;
    PushNotifyManager::openGameByNotify = [&] { heard.push_back("open"); };
    PushNotifyManager::AddListenerNotify("gift", [&](const std::string& v) { heard.push_back("gift=" + v); });
    // The first entry has foreground false and must give "open" before "gift=25"; the last has no
    // foreground field and must give "gift=1" alone.
    dataDir.Write("push-inbox.json",
                  R"([{"title": "Come back", "data": {"gift": "25"}, "foreground": false},
                      {"title": 7}, {"title": "Hello", "data": {"gift": "1"}}])");
    Seconds(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "gift=25", "gift=1"}))
        << "the malformed middle one is skipped";
    EXPECT_FALSE(std::filesystem::exists(dataDir / "push-inbox.json")) << "each is read once";
}

}  // namespace
