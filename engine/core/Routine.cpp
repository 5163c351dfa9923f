/*
 * Drives coroutines by polling. Each co_await records in the promise what to wait for and
 * suspends; Step later asks Ready whether that wait is over, and resumes the body if so. Awaited
 * routines form a chain in which the parent's promise owns its child, and stepping the parent
 * steps the child.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The exception goes no further: the coroutine then reaches its final suspend point, so Step
// reports it as finished like a normal end.
void Routine::promise_type::unhandled_exception() {
    Log::Error("Routine stopped by an exception");
    wait = Wait::None;
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::Scaled;
    resumeAt = Time::time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::Unscaled;
    resumeAt = Time::unscaledTime + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Until;
    predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = Wait::While;
    predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& c) {
    wait = Wait::Child;
    // Ownership moves into the promise, whose destructor destroys the child if the parent is
    // dropped while waiting.
    child = c.Release();
    // The child runs to its first wait at once, as a started routine would.
    if (child && Step(child)) {
        child.destroy();
        child = {};
        // The parent suspends even when its child finished at once, so it carries on at its next
        // step.
        wait = Wait::Frame;
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    wait = Wait::Operation;
    operation = std::move(op);
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

bool Routine::Ready(promise_type& p) {
    switch (p.wait) {
        case Wait::None:
        case Wait::Frame: return true;
        // The small tolerance keeps rounding in the sums from costing an extra frame.
        case Wait::Scaled: return Time::time >= p.resumeAt - 1e-9;
        case Wait::Unscaled: return Time::unscaledTime >= p.resumeAt - 1e-9;
        case Wait::Until: return p.predicate();
        case Wait::While: return !p.predicate();
        case Wait::Operation: return !p.operation || p.operation->isDone();
        case Wait::Child: {
            // Asking whether a child wait is over also advances the child, so each call may run
            // some of its code.
            if (p.child && !Step(p.child)) return false;
            if (p.child) p.child.destroy();
            p.child = {};
            return true;
        }
    }
    return true;
}

bool Routine::Step(Handle h) {
    if (h.done()) return true;
    auto& p = h.promise();
    if (!Ready(p)) return false;
    // Cleared before resuming, because the body records its next wait during resume(); clearing
    // afterwards would wipe it out.
    p.wait = Wait::None;
    p.predicate = nullptr;
    p.operation.reset();
    h.resume();
    return h.done();
}

}  // namespace engine
