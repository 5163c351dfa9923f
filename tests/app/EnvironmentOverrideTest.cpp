#include "app/EnvironmentOverride.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

// The window's start points XCOMPOSEFILE away while SDL starts; what the game starts later (a browser for a
// link) must find the player's own setting again, set or not.
TEST(EnvironmentOverrideTest, TheOldValueOrItsAbsenceComesBack) {
    const char* name = "FIVEFOLD_TEST_OVERRIDDEN";
    for (const std::optional<std::string>& before :
         {std::optional<std::string>{}, std::optional<std::string>{"mine"}}) {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
        {
            app::EnvironmentOverride pointedAway(name, "/dev/null");
            EXPECT_EQ(Get(name), "/dev/null");
        }
        EXPECT_EQ(Get(name), before) << (before ? *before : "unset");
    }
    unsetenv(name);
}
