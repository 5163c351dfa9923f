/*
 * Exercises the static PlayerPrefs calls, first with nothing opened, then against a file that a
 * separate PrefsStore reads back, and last checks how the default folder is chosen from the
 * environment. The calls share one store, so tests use Close to leave or enter an empty,
 * memory-only state. Nested ScopedEnv objects undo themselves innermost first, which lets each XDG
 * case run over the same HOME value.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/TempDir.h"

using engine::PlayerPrefs;
using engine::PrefsStore;
using testing_support::TempDir;

namespace {

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied before the change below, because setenv and unsetenv may invalidate the pointer
        // from getenv. An unset variable leaves _old empty, and the destructor then unsets it
        // again.
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(PlayerPrefsTest, WithoutAnOpenedStoreEverythingStaysInMemory) {
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("coin", 3);
    PlayerPrefs::SetFloat("musicVolume", 0.25f);
    PlayerPrefs::SetString("datenow", "20260101");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::Store().IsPersistent());
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("datenow"), "20260101");
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
}

TEST(PlayerPrefsTest, OpenUsesTheStoreFileInTheDataFolder) {
    TempDir dir;
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    PlayerPrefs::SetInt("gem", 8);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    PrefsStore direct;
    ASSERT_TRUE(direct.Open(dir / "prefs.db"));
    EXPECT_EQ(direct.GetInt("gem"), 8);
    direct.Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("gem"), 8);
    PlayerPrefs::Close();
}

TEST(PlayerPrefsTest, TheDefaultFolderFollowsXdgThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(PrefsStore::DefaultFolder(), "/data/xdg/fivefold");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
        EXPECT_EQ(PrefsStore::DefaultFolder(), "/home/player/.local/share/fivefold");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(PrefsStore::DefaultFolder(), "/home/player/.local/share/fivefold");
    }
}

}  // namespace
