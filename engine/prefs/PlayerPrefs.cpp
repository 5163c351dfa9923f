/*
 * Holds the single store, built on first use; Open registers Close with ProcessResets before it
 * tries the file.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/ProcessResets.h"
namespace engine {

PrefsStore& PlayerPrefs::Store() {
    static PrefsStore store;
    return store;
}

bool PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    ProcessResets::Add(&PlayerPrefs::Close);
    return Store().OpenFolder(dataFolder);
}

void PlayerPrefs::Close() { Store().Close(); }

}  // namespace engine
