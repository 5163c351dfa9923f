#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: plain lines, one per call. Tests can watch the lines through a listener.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    static void Write(Level level, std::string_view line);
    static void SetLevel(Level level);
    static bool SetLevel(std::string_view name);  // "debug", "info", "warning", "error"
    // Adds a listener and returns its id; lines still go to the console.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Whether a line of `level` reaches the console or a listener; lines nobody reads are not formatted.
    static bool Wanted(Level level);

    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        if (Wanted(Level::Info)) Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (Wanted(Level::Debug)) Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        if (Wanted(Level::Warning)) Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        if (Wanted(Level::Error)) Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
    }
};

// Collects every log line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    int _id;
    std::vector<std::string> _lines;
};

}  // namespace engine
