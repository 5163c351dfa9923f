// The platform settings file (settings.json in the data folder), read as the platform layer reads it at
// start-up, after flags that it must not override.
#include "engine/core/ContentFile.h"
#include "engine/core/OutsideFile.h"
#include "engine/platform/PlatformConfig.h"
#include "fuzz/FuzzSupport.h"

// Starts every run from a new config, gives it one flag, loads the input as its settings file and
// checks what came out: which source won, whether the clock is valid, and which folders the paths
// may lie in.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PlatformConfig config;
    // The data folder is set before SettingsFile() is asked for, because the settings path depends
    // on it.
    config.dataDir = (fuzz::ScratchFolder() / "data").string();
    fuzz::WriteFile(config.SettingsFile(), fuzz::Bytes(data, size));
    // The flag has to be parsed before the load for the check below to mean anything: a file that
    // asks for sign-in to succeed must still leave signInSucceeds false.
    config.ParseFlag("--signin=fail");
    config.LoadSettings();
    fuzz::Require(config.signInSucceeds == false, "a flag wins over the settings file");
    if (config.fixedClock) fuzz::Require(config.fixedClock->IsValid(), "a clock setting is a valid time");
    (void)config.adsMode();
    fuzz::Require(config.pushInboxPath.empty() || engine::OutsideFile::IsInside(config.dataDir, config.pushInboxPath),
                  "the push inbox stays inside the data folder");
    fuzz::Require(config.imageSourceDir.empty() ||
                      engine::OutsideFile::IsInside(config.dataDir, config.imageSourceDir) ||
                      engine::OutsideFile::IsInside(engine::ContentFile::contentRoot(), config.imageSourceDir),
                  "images come from the data or the content folder");
    return 0;
}
