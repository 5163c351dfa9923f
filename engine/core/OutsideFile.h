#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files that come from outside the program (settings, the push inbox, recordings, scripts, content, the
// store) are opened without ever blocking and read within a limit suited to their kind. A named pipe, a
// device, a link to one, or a file larger than its kind allows is refused with a log line, and the caller
// carries on with its defaults.
class OutsideFile {
public:
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };
    struct Result {
        Status status = Status::Missing;
        std::string text;
        bool ok() const { return status == Status::Ok; }
    };

    // Size limits by kind.
    static constexpr size_t kSettingsLimit = 64u << 10;
    static constexpr size_t kPushInboxLimit = 256u << 10;
    static constexpr size_t kImageLimit = 2u << 20;
    static constexpr size_t kScriptLimit = 4u << 20;
    static constexpr size_t kContentLimit = 16u << 20;
    static constexpr size_t kRecordingLimit = 256u << 20;

    // Reads the whole file. `kind` names it in log lines ("Push inbox"); a missing file is not logged.
    static Result Read(const std::filesystem::path& path, size_t maxBytes, std::string_view kind);
    // True when nothing is at `path` or it is a regular file (links followed); otherwise a log line.
    static bool RegularOrAbsent(const std::filesystem::path& path, std::string_view kind);
    // `path` (relative paths are taken from `root`) when it stays inside `root` once links and ".." are
    // resolved; otherwise nothing, with a log line naming `kind`.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& root,
                                                       const std::filesystem::path& path, std::string_view kind);
    // Like Inside, without the log line.
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);
};

}  // namespace engine
