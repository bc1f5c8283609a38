#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quimbel {

// The base of everything that a Ref can point at: objects, components, and any service that hands
// out callbacks which may outlive it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    void Expire() { *_alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowMissingReference();

// A weak handle that reads as none once its target is gone. Following one that is none throws, which
// ends the current step with a logged fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _alive = static_cast<const Tracked*>(target)->_alive;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowMissingReference();
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

// A callback that does nothing once `owner` is gone. `action` is a lambda or a method of the owner.
template <class Owner, class Action>
auto Weak(Owner& owner, Action action) {
    return [ref = Ref<Owner>(owner), action = std::move(action)](auto&&... args) {
        if (!ref) return;
        if constexpr (std::is_member_function_pointer_v<Action>) {
            std::invoke(action, *ref, std::forward<decltype(args)>(args)...);
        } else {
            action(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace Quimbel
