#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Shared by the fuzzers: each feeds outside data (files, payloads, command lines) to one parser.
namespace fuzz {

// Malformed input is the whole point, so the log's console output is switched off (FIVEFOLD_FUZZ_LOG=1
// keeps it). Lines still reach listeners, so their formatting is exercised.
void QuietLog();

// A folder of this process's own (under $TMPDIR, else /dev/shm), removed when the process ends.
const std::filesystem::path& ScratchFolder();
// Removes everything inside `folder` (the folder stays).
void EmptyFolder(const std::filesystem::path& folder);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// The input cut at each NUL, as an argument vector is.
std::vector<std::string> SplitOnNul(std::string_view bytes);

// Stops the fuzzer with a crash when a property that must hold does not.
void Require(bool holds, const char* what);

}  // namespace fuzz
