/*
 * Runs coroutines that pause by leaving a RoutineWait in their promise, which the runner polls on
 * each Step. Start hands the coroutine frame over to the runner's list and runs it at once to its
 * first wait. Stopping or finishing only marks an entry; Sweep destroys marked frames once no step
 * is running.
 */
#include "platform/engine/routines/routine.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/base/log.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to reach the message. Once it is logged the coroutine goes on to its final
        // suspend, so Resume finds it done.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Fault, error.what());
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Detail::WaitAwaiter::await_suspend(Routine::Handle handle) {
    // Stamped on every kind of wait, though only NextFrame reads it: suspended in frame 10, a
    // routine is due from frame 11, never twice in one frame.
    Wait.Frame = Time().FrameCount();
    handle.promise().Wait = std::move(Wait);
}

Detail::WaitAwaiter NextFrame::operator co_await() const {
    return {{RoutineWait::Kind::NextFrame}};
}

Detail::WaitAwaiter Seconds::operator co_await() const {
    // The deadline is fixed when the wait begins: Seconds{2} at time 10 is due at 12.
    return {{RoutineWait::Kind::ScaledTime, Time().Time() + Value}};
}

Detail::WaitAwaiter RealSeconds::operator co_await() const {
    return {{RoutineWait::Kind::RealTime, Time().RealTime() + Value}};
}

Detail::WaitAwaiter EndOfFrame::operator co_await() const {
    return {{RoutineWait::Kind::EndOfFrame}};
}

Detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Condition, 0, 0, std::move(condition)}};
}

Detail::WaitAwaiter WaitFor(OperationHandle operation) {
    // An empty handle counts as done, so the routine goes on at the next check.
    return Until([operation = std::move(operation)] { return !operation || operation->IsDone(); });
}

RoutineRunner::~RoutineRunner() {
    for (auto& entry : _entries) entry.Handle.destroy();
}

void RoutineRunner::Start(Component& owner, Routine routine) {
    _entries.push_back({Ref<Component>(owner), &owner, routine.Release()});
    Resume(_entries.size() - 1);
    Sweep();
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& entry : _entries) {
        // Only marked, since the routine being stopped may be the one running this call.
        if (entry.OwnerAddress == &owner) entry.Stopped = true;
    }
}

bool RoutineRunner::IsDue(const Entry& entry, bool endOfFrame) const {
    const RoutineWait& wait = entry.Handle.promise().Wait;
    // The two passes share no waits: one takes only EndOfFrame, the other all the rest.
    if ((wait.What == RoutineWait::Kind::EndOfFrame) != endOfFrame) return false;
    switch (wait.What) {
        case RoutineWait::Kind::NextFrame: return Time().FrameCount() > wait.Frame;
        case RoutineWait::Kind::ScaledTime: return Time().Time() >= wait.Until;
        case RoutineWait::Kind::RealTime: return Time().RealTime() >= wait.Until;
        case RoutineWait::Kind::EndOfFrame: return true;
        case RoutineWait::Kind::Condition: return !wait.Condition || wait.Condition();
    }
    return true;
}

void RoutineRunner::Resume(std::size_t index) {
    // A step may start or stop routines, which moves the list: copy what we need first.
    const Routine::Handle handle = _entries[index].Handle;
    if (_entries[index].Stopped || !_entries[index].Owner) {
        _entries[index].Stopped = true;
        return;
    }
    ++_depth;
    handle.resume();
    --_depth;
    if (handle.done()) {
        // The coroutine now rests at its final suspend and must not be resumed again; the mark
        // keeps Step away until Sweep.
        for (auto& entry : _entries) {
            if (entry.Handle == handle) entry.Stopped = true;
        }
    }
}

void RoutineRunner::Step(bool endOfFrame) {
    // Routines started during this pass are appended beyond count. Start has already given them
    // their first step.
    const std::size_t count = _entries.size();
    for (std::size_t index = 0; index < count && index < _entries.size(); ++index) {
        Entry& entry = _entries[index];
        if (entry.Stopped) continue;
        if (!entry.Owner) {
            entry.Stopped = true;
            continue;
        }
        bool due = false;
        Log::Contain([&] { due = IsDue(entry, endOfFrame); });
        if (due) Resume(index);
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    if (_depth > 0) return;  // a step is running: its caller sweeps
    // Erasing a handle does not free its coroutine frame, so it is destroyed here first.
    std::erase_if(_entries, [](const Entry& entry) {
        if (!entry.Stopped) return false;
        entry.Handle.destroy();
        return true;
    });
}

}  // namespace Quimbel
