/*
 * Fetches an icon through the image cache, decodes it as PNG within the side limit, and calls
 * `done` exactly once, with the texture or with null.
 */
#include "game/services/AppIcon.h"

#include "engine/core/Log.h"
#include "engine/platform/ImageCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/PngTexture.h"

namespace GameScripts {

void AppIcon::Load(const std::string& url, Done done) {
    // The callback owns copies of `url` and `done`, because it runs after Load has returned.
    engine::ImageCache::Fetch(url, [url, done = std::move(done)](const engine::ImageCache::Result& got) {
        if (!got.ok) return done(nullptr);
        auto decoded = engine::PngTexture::Decode(got.bytes, kMaxSide);
        if (decoded.texture) return done(decoded.texture);
        engine::Log::Warning("Promotion icon {}: {}{}", engine::ImageCache::CacheFileName(url), decoded.error,
                             got.fromCache ? "; cached file deleted" : "");
        if (got.fromCache) engine::ImageCache::Evict(url);
        done(nullptr);
    });
}

}  // namespace GameScripts
