/*
 * Finds a picture's bytes for an address, first in the cache folder and then in the source folder,
 * copying a source hit into the cache. Two names come from the same address: the cache name hashes
 * all of it, while the source name keeps only its last path segment. Fetch does the file work
 * inside the call and posts only the handler to the main thread. Configure sets the folders that
 * later calls read.
 */
#include "engine/platform/ImageCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/platform/Links.h"
#include "engine/platform/MainThread.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::array kExtensions = {".png", ".jpg", ".jpeg", ".gif", ".webp", ".bmp"};

// The result names files on disk, so changing it leaves earlier cache files unfound. The unsigned
// cast keeps bytes above 127 from being sign-extended into the hash.
uint64_t Fnv1a(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return h;
}

bool IsSafeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

std::string_view PathOf(std::string_view url) {
    // The query is cut first, so a slash or "://" inside it is not taken for part of the path.
    url = url.substr(0, url.find_first_of("?#"));
    auto scheme = url.find("://");
    if (scheme != std::string_view::npos) url = url.substr(scheme + 3);
    auto slash = url.find('/');
    return slash == std::string_view::npos ? std::string_view() : url.substr(slash);
}

// A file named `name` in `folder`, read only when it stays inside the folder (no link out of it) and within the
// size an image may have.
std::optional<std::vector<uint8_t>> ReadFile(const fs::path& folder, const std::string& name, std::string_view kind) {
    auto path = OutsideFile::Inside(folder, name, kind);
    if (!path) return std::nullopt;
    auto file = OutsideFile::Read(*path, OutsideFile::kImageLimit, kind);
    // An empty file counts as missing, so an empty cache entry is fetched again.
    if (!file.ok() || file.text.empty()) return std::nullopt;
    return std::vector<uint8_t>(file.text.begin(), file.text.end());
}

bool WriteFileAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".part";
    fs::remove(temp, ec);  // a link left in its place would be written through
    {
        // The block closes the stream, writing out what is buffered, before the file takes its
        // final name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

}  // namespace

void ImageCache::Configure(std::string cacheDir, std::string sourceDir) {
    _cacheDir = std::move(cacheDir);
    _sourceDir = std::move(sourceDir);
}

// For a path /a/Icon.PNG?s=2 the extension is .png; a different query gives another hash but the
// same source file.
std::string ImageCache::CacheFileName(std::string_view url) {
    std::string path(PathOf(url));
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto ext = std::find_if(kExtensions.begin(), kExtensions.end(),
                            [&](const char* e) { return path.ends_with(e); });
    return fmt::format("{:016x}{}", Fnv1a(url), ext == kExtensions.end() ? ".img" : *ext);
}

std::string ImageCache::CachePath(std::string_view url) {
    return _cacheDir.empty() ? std::string() : (fs::path(_cacheDir) / CacheFileName(url)).string();
}

std::string ImageCache::SourceFileName(std::string_view url) {
    std::string_view path = PathOf(url);
    std::string_view last = path.substr(path.find_last_of('/') + 1);
    std::string name;
    // Other characters are dropped rather than replaced: a%20b.png becomes a20b.png.
    for (char c : last)
        if (IsSafeChar(c)) name += c;
    if (name.find_first_not_of('.') == std::string::npos) return {};  // "", ".", "..", "..."
    return name;
}

ImageCache::Result ImageCache::Load(std::string_view url) {
    std::string cached = CachePath(url);
    // A cache hit returns before the address is checked; only a download needs a valid web
    // address.
    if (!cached.empty())
        if (auto bytes = ReadFile(_cacheDir, CacheFileName(url), "Image cache")) return {true, true, std::move(*bytes)};
    std::string name = Links::IsValidWebUrl(url) ? SourceFileName(url) : std::string();
    if (name.empty() || _sourceDir.empty()) return {};
    auto bytes = ReadFile(_sourceDir, name, "Image download");
    if (!bytes) return {};
    // A failed write costs only the next call its cache hit; the picture is still returned.
    if (!cached.empty() && !WriteFileAtomically(cached, *bytes))
        Log::Warning("Images: cannot write {}", cached);
    return {true, false, std::move(*bytes)};
}

void ImageCache::Fetch(std::string_view url, Done done) {
    Result result = Load(url);
    if (!result.ok) Log::Info("Images: no picture for {} (cache name)", CacheFileName(url));
    MainThread::Post([result = std::move(result), done = std::move(done)] {
        if (done) done(result);
    });
}

void ImageCache::Evict(std::string_view url) {
    std::string cached = CachePath(url);
    std::error_code ec;
    // A file that is already gone is no error, and the error code keeps other filesystem failures
    // from throwing.
    if (!cached.empty()) fs::remove(cached, ec);
}

}  // namespace engine
