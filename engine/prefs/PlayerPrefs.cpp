#include "engine/prefs/PlayerPrefs.h"

namespace engine {

PrefsStore& PlayerPrefs::Store() {
    static PrefsStore store;
    return store;
}

bool PlayerPrefs::Open(const std::filesystem::path& dataFolder) { return Store().OpenFolder(dataFolder); }

void PlayerPrefs::Close() { Store().Close(); }

}  // namespace engine
