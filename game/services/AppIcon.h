#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace GameScripts {

// The icons of promoted apps: taken through the image cache (the cached file, else a download that is then
// cached) and decoded. A picture that cannot be decoded gets a log line; when it came from the cache, the file
// is deleted so that the next start downloads it again.
class AppIcon {
public:
    AppIcon() = delete;

    static constexpr int kMaxSide = 512;
    using Done = std::function<void(std::shared_ptr<const engine::Texture>)>;  // empty: no picture

    // `done` runs on a later frame.
    static void Load(const std::string& url, Done done);
};

}  // namespace GameScripts
