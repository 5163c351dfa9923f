// A promoted app's icon as the image cache holds it: read from the cache folder and decoded; a cached file
// that does not decode is deleted.
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/platform/ImageCache.h"
#include "engine/platform/MainThread.h"
#include "engine/render/Texture.h"
#include "fuzz/FuzzSupport.h"
#include "game/services/AppIcon.h"

namespace {
constexpr const char* kUrl = "https://promo.fivefold.example/icons/app.png";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::ImageCache::Configure((fuzz::ScratchFolder() / "cache").string(), "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path cached = engine::ImageCache::CachePath(kUrl);
    fuzz::WriteFile(cached, fuzz::Bytes(data, size));
    bool done = false;
    std::shared_ptr<const engine::Texture> icon;
    GameScripts::AppIcon::Load(kUrl, [&](std::shared_ptr<const engine::Texture> t) {
        done = true;
        icon = std::move(t);
    });
    ++engine::Time::frameCount;  // the answer comes on the next frame
    engine::MainThread::Pump();
    fuzz::Require(done, "every load is answered");
    if (icon) {
        fuzz::Require(icon->width() >= 1 && icon->width() <= GameScripts::AppIcon::kMaxSide &&
                          icon->height() >= 1 && icon->height() <= GameScripts::AppIcon::kMaxSide,
                      "a decoded icon is within its size limit");
    } else {
        fuzz::Require(size == 0 || !std::filesystem::exists(cached), "a cached icon that fails is deleted");
    }
    std::filesystem::remove(cached);
    return 0;
}
