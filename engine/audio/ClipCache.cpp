/*
 * Wraps a clip's rendering function in one that first looks for a finished copy on disk. Wrap
 * fixes the file path and key; when the returned function runs, it reads and checks the file, and
 * on a miss renders the samples and writes them for next time. Configure must come before Wrap,
 * since an unset folder makes Wrap hand back the plain rendering function.
 */
#include "engine/audio/ClipCache.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'F', 'F', 'C', 'L', 'I', 'P', '0', '2'};  // 02: 16-bit samples
// 8 bytes of magic, then the 8-byte key and the 8-byte count: samples start at byte 24.
constexpr size_t kHeaderBytes = sizeof(kMagic) + 2 * sizeof(uint64_t);

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// Passing one result as the next call's h continues the hash, as if both texts were joined; Key
// relies on this.
uint64_t Fnv(std::string_view bytes, uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511627211ull;
    return h;
}

// This build of the program: its file's size and time, so a rebuilt program never hears an old rendering.
std::string BuildStamp() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "unknown";
    const auto size = fs::file_size(self, ec);
    const auto time = fs::last_write_time(self, ec).time_since_epoch().count();
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%016llx", static_cast<unsigned long long>(
                                                      Fnv(std::to_string(size) + ":" + std::to_string(time))));
    return stamp;
}

std::optional<AudioClip::Pcm> ReadClip(const fs::path& file, uint64_t key) {
    const auto read = OutsideFile::Read(file, OutsideFile::kRecordingLimit, "Clip cache");
    if (!read.ok()) return std::nullopt;
    const std::string& bytes = read.text;
    uint64_t storedKey = 0, count = 0;
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    std::memcpy(&storedKey, bytes.data() + sizeof kMagic, sizeof storedKey);
    std::memcpy(&count, bytes.data() + sizeof kMagic + sizeof storedKey, sizeof count);
    // Comparing count by division first keeps a huge stored count from wrapping the multiplication
    // below. The second test catches an odd byte: 27 bytes give count 1, but 24 + 2 is 26, so the
    // file is refused.
    if (storedKey != key || count != (bytes.size() - kHeaderBytes) / sizeof(int16_t) ||
        bytes.size() != kHeaderBytes + count * sizeof(int16_t))
        return std::nullopt;
    AudioClip::Pcm samples(count);
    std::memcpy(samples.data(), bytes.data() + kHeaderBytes, count * sizeof(int16_t));
    return samples;
}

// Written beside its place and renamed into it, so a reader in another process never sees half a clip.
void WriteClip(const fs::path& file, uint64_t key, const AudioClip::Pcm& samples) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Process and thread ids in the name help keep two writers of the same clip out of each
    // other's part file.
    const fs::path part = file.string() + "." + std::to_string(::getpid()) + "." +
                          std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".part";
    const uint64_t count = samples.size();
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(kMagic, sizeof kMagic);
        out.write(reinterpret_cast<const char*>(&key), sizeof key);
        out.write(reinterpret_cast<const char*>(&count), sizeof count);
        out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(count * sizeof(int16_t)));
        if (!out) {
            Log::Warning("Clip cache: cannot write {}; clips are synthesised each launch", part.string());
            out.close();
            fs::remove(part, ec);
            return;
        }
    }
    // The block above has ended, so the stream is closed before the file gets its final name.
    fs::rename(part, file, ec);
    if (ec) fs::remove(part, ec);
}

// Removes subfolders only; loose files stay. `keep` must be built from the same `folder` for the
// paths to compare equal.
void PruneOtherBuilds(const fs::path& folder, const fs::path& keep) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_directory(ec) && entry.path() != keep) fs::remove_all(entry.path(), ec);
}

}  // namespace

void ClipCache::Configure(const fs::path& folder, bool pruneOtherBuilds) {
    if (folder.empty()) {
        Folder().clear();
        return;
    }
    Folder() = folder / BuildStamp();
    if (pruneOtherBuilds) PruneOtherBuilds(folder, Folder());
}

bool ClipCache::enabled() {
    return !Folder().empty();
}

uint64_t ClipCache::Key(std::string_view authored, const AudioSettings& settings) {
    const std::string rendering = std::to_string(settings.sampleRate) + ":" + std::to_string(settings.clipPeak);
    return Fnv(rendering, Fnv(authored));
}

AudioClip::Rendering ClipCache::Wrap(const std::string& name, uint64_t key, AudioClip::Rendering render) {
    if (!enabled()) return render;
    // The path is captured now, so a later Configure does not redirect this clip, and Folder() is
    // not read when the function runs.
    return [file = Folder() / (name + ".clip"), key, render = std::move(render)] {
        if (auto cached = ReadClip(file, key)) return std::move(*cached);
        AudioClip::Pcm samples = render();
        WriteClip(file, key, samples);
        return samples;
    };
}

}  // namespace engine
