#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Downloaded pictures (icons of promoted apps) kept as files in the data folder. There is no network here:
// a "download" takes the file named by the address's last path segment from a configured local folder, or
// fails. Cache file names are a hash of the address, so no address can reach outside the cache folder.
class ImageCache {
public:
    struct Result {
        bool ok = false;
        bool fromCache = false;
        std::vector<uint8_t> bytes;
    };
    using Done = std::function<void(const Result&)>;

    // cacheDir empty: nothing is cached; sourceDir empty: every download fails.
    static void Configure(std::string cacheDir, std::string sourceDir);

    // From the cache file if there is one, else downloaded and written to the cache. `done` runs on a later
    // frame.
    static void Fetch(std::string_view url, Done done);
    // Deletes the cached file of `url` (a cached picture that could not be decoded is fetched again next
    // time).
    static void Evict(std::string_view url);

    static std::string CacheFileName(std::string_view url);
    static std::string CachePath(std::string_view url);
    // The last path segment of the address, reduced to [A-Za-z0-9._-]; empty when nothing usable is left.
    static std::string SourceFileName(std::string_view url);

private:
    static Result Load(std::string_view url);

    static inline std::string _cacheDir, _sourceDir;
};

}  // namespace engine
