// The stored progress file: the input is written as prefs.db and opened through the store, then every
// typed accessor of the progress reads its rows, and a write is flushed back into the file.
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ProgressProbe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::FixProgressClock();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EmptyFolder(fuzz::ProgressFolder());
    fuzz::WriteFile(fuzz::ProgressFolder() / engine::PrefsStore::kFileName, fuzz::Bytes(data, size));
    engine::PlayerPrefs::Open(fuzz::ProgressFolder());
    fuzz::ProbeProgress();
    engine::PlayerPrefs::Close();
    return 0;
}
