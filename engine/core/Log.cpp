/*
 * Hands each line to the listeners first and then, if its level reaches the threshold, to a spdlog
 * logger on standard error. All calls share one state, built on first use; LogCapture is a
 * listener that stores what it hears.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <vector>

namespace engine {

namespace {
struct LogState {
    Log::Level level = Log::Level::Info;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    std::shared_ptr<spdlog::logger> logger;
    LogState() {
        logger = spdlog::stderr_color_mt("fivefold");
        logger->set_pattern("%v");
        // The logger lets everything through, which leaves Write's threshold as the one filter.
        logger->set_level(spdlog::level::trace);
    }
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Write(Level level, std::string_view line) {
    auto& s = State();
    // Listeners run before the level test, so they also hear lines the console drops. One must not
    // remove itself during the call, as that would invalidate this loop's iterator.
    for (auto& [id, l] : s.listeners) l(level, line);
    if (level < s.level) return;
    switch (level) {
        case Level::Debug: s.logger->debug("{}", line); break;
        case Level::Info: s.logger->info("{}", line); break;
        case Level::Warning: s.logger->warn("{}", line); break;
        case Level::Error: s.logger->error("{}", line); break;
    }
}

bool Log::Wanted(Level level) {
    auto& s = State();
    return level >= s.level || !s.listeners.empty();
}

void Log::SetLevel(Level level) { State().level = level; }

bool Log::SetLevel(std::string_view name) {
    static const std::map<std::string_view, Level> names{
        {"debug", Level::Debug}, {"info", Level::Info}, {"warning", Level::Warning}, {"error", Level::Error}};
    auto it = names.find(name);
    // Names match exactly, in lower case; an unknown one leaves the level as it was.
    if (it == names.end()) return false;
    SetLevel(it->second);
    return true;
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    s.listeners[s.nextId] = std::move(listener);
    // Ids count up from 1 and are not reused after removal.
    return s.nextId++;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

LogCapture::LogCapture()
    : _id(Log::AddListener([this](Log::Level, std::string_view l) { _lines.emplace_back(l); })) {}

// The listener holds `this`, so it has to go before the captured lines do.
LogCapture::~LogCapture() { Log::RemoveListener(_id); }

bool LogCapture::Contains(std::string_view text) const {
    for (auto& l : _lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
