#pragma once

#include <functional>
#include <vector>

#include "platform/engine/base/ref.h"

namespace Quimbel {

// A multicast callback. Listeners are called in the order added; a change made while the event is
// being raised counts from the next time.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // For a listener that lives at least as long as the event.
    void Add(Listener listener) { _entries.push_back({std::move(listener)}); }

    // Listens for as long as `owner` lives. `action` is a lambda or a method of the owner.
    template <class Owner, class Action>
    void Add(Owner& owner, Action action) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.Owned && !entry.Owner; });
        _entries.push_back({Weak(owner, std::move(action)), &owner, true});
    }

    void Remove(const Tracked& owner) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.Owner == &owner; });
    }
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }

    void Raise(Args... args) const {
        for (const auto entries = _entries; const Entry& entry : entries) entry.Call(args...);
    }

private:
    struct Entry {
        Listener Call;
        Ref<const Tracked> Owner;
        bool Owned = false;
    };

    std::vector<Entry> _entries;
};

}  // namespace Quimbel
