#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Results of outside services (sign-in, adverts, pushes) are handed to the game here and run on the main
// thread on a later frame, never inside the call that asked for them. Post may be called from any thread.
class MainThread {
public:
    using Task = std::function<void()>;

    static void Post(Task task);
    // Runs every task posted in an earlier frame (by Time::frameCount); tasks they post wait for a later
    // pump. Driven by a World hook registered on first use; the app may also call it.
    static void Pump();
    static size_t pendingCount();
    // Drops every pending task; for tests and shutdown.
    static void Clear();
    // Adds the World hook now, outside any hook (Post adds it on first use otherwise).
    static void EnsureHook();

private:
    struct Entry {
        Task task;
        uint64_t frame;
    };

    static inline std::mutex _mutex;
    static inline std::vector<Entry> _pending;
    static inline std::vector<Entry> _running;
    static inline bool _hooked = false;
};

}  // namespace engine
