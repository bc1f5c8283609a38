#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/base/operation.h"
#include "platform/engine/base/ref.h"

namespace Quimbel {

class Component;

// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, RealTime, EndOfFrame, Condition };
    Kind What = Kind::NextFrame;
    double Until = 0;
    std::int64_t Frame = 0;  // the frame in which it suspended
    std::function<bool()> Condition;
};

// A frame-spanning step of a component, written as a C++20 coroutine. Arguments are taken by value:
// a capturing lambda coroutine would dangle once the lambda is gone.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait Wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

namespace Detail {
struct WaitAwaiter {
    RoutineWait Wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
}  // namespace Detail

// co_await NextFrame{}: resume in the next frame's routine step.
struct NextFrame {
    Detail::WaitAwaiter operator co_await() const;
};
// co_await Seconds{2}: scaled game time.
struct Seconds {
    float Value;
    Detail::WaitAwaiter operator co_await() const;
};
// co_await RealSeconds{1}: unscaled time, for countdowns that a time scale must not change.
struct RealSeconds {
    float Value;
    Detail::WaitAwaiter operator co_await() const;
};
// co_await EndOfFrame{}: after the late steps of this frame.
struct EndOfFrame {
    Detail::WaitAwaiter operator co_await() const;
};
// co_await Until([&] { return done; }): checked once a frame.
Detail::WaitAwaiter Until(std::function<bool()> condition);
// co_await WaitFor(operation): until the operation has completed.
Detail::WaitAwaiter WaitFor(OperationHandle operation);

// Runs the routines of all components: one list, stepped by the engine in its phases.
class RoutineRunner {
public:
    ~RoutineRunner();
    void Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over; `endOfFrame` selects the end-of-frame waits.
    void Step(bool endOfFrame);
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        Ref<Component> Owner;
        const Component* OwnerAddress;
        Routine::Handle Handle;
        bool Stopped = false;
    };
    bool IsDue(const Entry& entry, bool endOfFrame) const;
    void Resume(std::size_t index);
    void Sweep();

    std::vector<Entry> _entries;
    int _depth = 0;
};

}  // namespace Quimbel
