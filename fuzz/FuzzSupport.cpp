/*
 * Gives the fuzzers a quiet log, a private scratch folder, file helpers and a property check.
 * Problems that would make a run meaningless, such as a file that cannot be written, abort the
 * process just as a broken property does.
 */
#include "fuzz/FuzzSupport.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {
// Fuzzers write a file (and the store flushes with fsync) on every input: a memory-backed folder runs
// them many times faster. TMPDIR, when set, still decides.
fs::path ScratchParent() {
    std::error_code ec;
    if (!std::getenv("TMPDIR") && fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}

struct Scratch {
    fs::path folder;
    Scratch() {
        std::string pattern = (ScratchParent() / "fivefold-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the folder's name is taken from
        // the pattern only afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};
}  // namespace

void QuietLog() {
    if (const char* keep = std::getenv("FIVEFOLD_FUZZ_LOG"); keep && keep[0] == '1') return;
    engine::Log::Write(engine::Log::Level::Debug, "");  // makes the logger, so it can be switched off
    if (auto logger = spdlog::get("fivefold")) logger->set_level(spdlog::level::off);
}

const fs::path& ScratchFolder() {
    // Made on the first call and removed by the static's destructor at normal exit; an abort skips
    // destructors, so the folder then stays on disk.
    static Scratch scratch;
    return scratch.folder;
}

void EmptyFolder(const fs::path& folder) {
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty range, so a missing one is
    // simply left alone.
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in error, so this one check covers opening and writing.
    if (!out) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", file.c_str());
        std::abort();
    }
}

std::vector<std::string> SplitOnNul(std::string_view bytes) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Runs one step past the end to close the last part: "a", NUL, "b" gives two parts, a trailing
    // NUL adds an empty one, and empty input gives a single empty part.
    for (size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\0') {
            parts.emplace_back(bytes.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
