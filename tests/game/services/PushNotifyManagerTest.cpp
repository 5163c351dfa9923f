/*
 * Drives PushNotifyManager through HandleNotification and records which callbacks run, with what
 * value and in what order. Callbacks live in static state: one for opening the game, one
 * broadcast, and one listener per key. The tests append "tag=value" strings to the fixture's list
 * and compare the whole list, so an extra or misplaced call fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/PushNotifyManager.h"

namespace {

using GameScripts::PushNotifyManager;
using Data = PushNotifyManager::Data;

class PushNotifyManagerTest : public ::testing::Test {
protected:
    // The registered callbacks hold a pointer to this fixture, so they must be gone before it is
    // destroyed.
    void TearDown() override { PushNotifyManager::Clear(); }
    std::vector<std::string> heard;
    auto Record(const std::string& tag) {
        // The tag is captured by copy because the callback outlives this call.
        return [this, tag](const std::string& v) { heard.push_back(tag + "=" + v); };
    }
};

TEST_F(PushNotifyManagerTest, ANotificationThatOpensTheGameWithNoDataRunsOnlyTheOpenCallback) {
    PushNotifyManager::openGameByNotify = [this] { heard.push_back("open"); };
    PushNotifyManager::broadcastMgsCustom = Record("broadcast");
    PushNotifyManager::AddListenerNotify("all", Record("all"));
    // The last argument says whether the game was in the foreground; nullopt means the
    // notification carried no data.
    PushNotifyManager::HandleNotification("hi", std::nullopt, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"open"}));
    heard.clear();
    PushNotifyManager::HandleNotification("hi", std::nullopt, true);
    EXPECT_TRUE(heard.empty()) << "a notification met in the foreground opens nothing";
}

TEST_F(PushNotifyManagerTest, DataIsRoutedByKeyAndTheAllItemGoesToTheBroadcastFirst) {
    PushNotifyManager::broadcastMgsCustom = Record("broadcast");
    ASSERT_TRUE(PushNotifyManager::AddListenerNotify("all", Record("all")));
    ASSERT_TRUE(PushNotifyManager::AddListenerNotify("gift", Record("gift")));
    // "gift" is written first but reported last, since Data iterates in key order. "other" has no
    // listener and is skipped.
    PushNotifyManager::HandleNotification("", Data{{"gift", "5"}, {"all", "x"}, {"other", "y"}}, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"broadcast=x", "all=x", "gift=5"}))
        << "the broadcast, then each registered key in the map's order; unknown keys are passed over";
}

TEST_F(PushNotifyManagerTest, ASecondCallbackForAKeyIsRefusedAndRemovingOneStopsIt) {
    ASSERT_TRUE(PushNotifyManager::AddListenerNotify("gift", Record("first")));
    // Capturing starts after the first registration, so the message found can only come from the
    // second.
    engine::LogCapture log;
    EXPECT_FALSE(PushNotifyManager::AddListenerNotify("gift", Record("second")));
    EXPECT_TRUE(log.Contains("registered already"));
    PushNotifyManager::HandleNotification("", Data{{"gift", "1"}}, true);
    PushNotifyManager::RemoveListenerNotify("gift");
    PushNotifyManager::HandleNotification("", Data{{"gift", "2"}}, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first=1"}));
}

TEST_F(PushNotifyManagerTest, CallbacksMayAddAndRemoveListenersWhileTheyAreCalled) {
    // During its own call "a" removes itself and "b" and adds "c". The running pass must still
    // call "b" and not yet "c"; the next pass with the same data calls "c" alone.
    PushNotifyManager::AddListenerNotify("a", [this](const std::string& v) {
        heard.push_back("a=" + v);
        PushNotifyManager::RemoveListenerNotify("a");
        PushNotifyManager::RemoveListenerNotify("b");
        PushNotifyManager::AddListenerNotify("c", Record("c"));
    });
    PushNotifyManager::AddListenerNotify("b", Record("b"));
    PushNotifyManager::HandleNotification("", Data{{"a", "1"}, {"b", "2"}, {"c", "3"}}, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a=1", "b=2"})) << "this pass calls the callbacks as they stood";
    heard.clear();
    PushNotifyManager::HandleNotification("", Data{{"a", "1"}, {"b", "2"}, {"c", "3"}}, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"c=3"}));
    EXPECT_EQ(PushNotifyManager::listenerCount(), 1u);
}

}  // namespace
