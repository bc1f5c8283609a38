#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/bus/command.h"
#include "core/bus/payload.h"
#include "platform/engine/base/guid.h"

namespace Quimbel {

namespace Detail {

// The parameter type of a one-argument callback, for Subscribe without an explicit type.
template <class F>
struct CallbackParameter : CallbackParameter<decltype(&F::operator())> {};
template <class R, class A>
struct CallbackParameter<R (*)(A)> {
    using Type = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct CallbackParameter<R (C::*)(A)> : CallbackParameter<R (*)(A)> {};
template <class C, class R, class A>
struct CallbackParameter<R (C::*)(A) const> : CallbackParameter<R (*)(A)> {};

struct FromCallback {};
template <class T, class F>
using SubscribedType =
    std::conditional_t<std::is_same_v<T, FromCallback>, typename CallbackParameter<std::decay_t<F>>::Type, T>;

}  // namespace Detail

// The one in-process event bus. The name channel carries any payload under a text name and then runs
// the command mapped to the name; the type channel carries a record to the subscribers of its
// declared type and runs no command. Errors of subscribers and commands reach the publisher.
class EventsManager {
public:
    using Callback = std::function<void(const Payload&)>;
    using CommandFactory = std::function<std::shared_ptr<ICommand>()>;

    EventsManager() = default;
    EventsManager(const EventsManager&) = delete;
    EventsManager& operator=(const EventsManager&) = delete;

    // The bus of the running application.
    static EventsManager& Instance();

    // Name channel. The callback takes one T (by default its own parameter type); a payload that T
    // cannot take is an ArgumentError at that call.
    template <class T = Detail::FromCallback, class F>
    Guid Subscribe(std::string_view name, F callback) {
        using P = Detail::SubscribedType<T, F>;
        return SubscribeName(name, [callback = std::move(callback)](const Payload& payload) {
            if constexpr (std::is_same_v<P, Payload>) {
                callback(payload);
            } else if (payload.Is<P>()) {
                callback(payload.Ref<P>());
            } else {
                callback(payload.As<P>());
            }
        });
    }
    void Unsubscribe(std::string_view name, const Guid& id);
    template <class T>
    void Publish(std::string_view name, const T& payload) {
        Publish(name, Payload::Of<T>(payload));
    }
    void Publish(std::string_view name, const Payload& payload);

    // Type channel: the key is T exactly, neither its bases nor the types derived from it.
    template <class T = Detail::FromCallback, class F>
    Guid Subscribe(F callback) {
        using P = Detail::SubscribedType<T, F>;
        return SubscribeType(typeid(P), [callback = std::move(callback)](const void* record) {
            callback(*static_cast<const P*>(record));
        });
    }
    template <class T>
    void Unsubscribe(const Guid& id) {
        Unsubscribe(std::type_index(typeid(T)), id);
    }
    void Unsubscribe(std::type_index type, const Guid& id);
    // T is the declared type at the call, not the record's run-time type.
    template <class T>
    void Publish(const T& record) {
        PublishType(typeid(T), &record);
    }

    // Commands. The factory is asked at every publish of the name; a second mapping replaces the first.
    void MapCommand(std::string_view notificationName, CommandFactory commandFunc);
    void MapCommand(std::string_view notificationName, std::shared_ptr<ICommand> command);
    // Leaves the name mapped to nothing: its publishes run no command.
    void RemoveCommand(std::string_view notificationName);
    // The names that run a command, in name order.
    std::vector<std::string> MappedCommands() const;

private:
    struct NameEntry {
        Guid UniqueId;
        std::shared_ptr<const Callback> Delegate;
        bool Removed = false;
    };
    struct NameEvents {
        std::vector<NameEntry> Delegates;
        int Walks = 0;  // publishes of this name under way
    };
    struct TypeEntry {
        Guid UniqueId;
        std::shared_ptr<const std::function<void(const void*)>> Delegate;
    };

    Guid SubscribeName(std::string_view name, Callback callback);
    Guid SubscribeType(std::type_index type, std::function<void(const void*)> callback);
    void PublishType(std::type_index type, const void* record);
    void RunCommand(std::string_view name, const Payload& payload);

    // Node-based maps: a subscriber may add a name or a type while another one's list is walked.
    std::map<std::string, NameEvents, std::less<>> _stringEvents;
    std::map<std::type_index, std::vector<TypeEntry>> _typeEvents;
    std::map<std::string, CommandFactory, std::less<>> _commandMap;
};

}  // namespace Quimbel
