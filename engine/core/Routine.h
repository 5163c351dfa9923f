#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;

using RoutineId = uint64_t;

// Awaitables for routines.
struct WaitForSeconds { float seconds; };          // scaled time
struct WaitForSecondsRealtime { float seconds; };  // unscaled time
struct NextFrame {};
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

// A C++20 coroutine run by a component: `Routine Blink() { co_await WaitForSeconds{0.2f}; ... }`.
// It runs to its first wait when started, then resumes after Update each frame its wait is over.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, Frame, Scaled, Unscaled, Until, While, Child, Operation };

    struct promise_type {
        Wait wait = Wait::None;
        double resumeAt = 0;
        std::function<bool()> predicate;
        Handle child;
        std::shared_ptr<AsyncOperation> operation;
        ~promise_type() {
            if (child) child.destroy();
        }

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(Routine&& child);
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> op);
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { auto h = _h; _h = {}; return h; }
    // Resumes the routine if its wait is over; returns true when it has finished.
    static bool Step(Handle h);
    static bool Ready(promise_type& p);

private:
    Handle _h;
};

}  // namespace engine
