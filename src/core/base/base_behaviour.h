#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/bus/events_manager.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

// The base of the game's scene components: bus subscriptions that end with the component, and log
// lines tagged with its object's name.
class BaseBehaviour : public Component {
protected:
    // An empty name subscribes on the type channel, under T. A component holds one subscription per
    // name and one per type; a second one under the same key is an error and subscribes nothing.
    template <class T, class F>
    void subscribeToEvent(F callback, std::string_view eventName = {});
    // A method of the component itself.
    template <class T, class Self>
    void subscribeToEvent(void (Self::*method)(T), std::string_view eventName = {}) {
        subscribeToEvent<std::remove_cvref_t<T>>(
            [this, method](const std::remove_cvref_t<T>& value) {
                (static_cast<Self*>(this)->*method)(value);
            },
            eventName);
    }
    void unsubscribeFromAllEvents();

    void log(std::string_view message) const;
    void logWarning(std::string_view message) const;
    void logError(std::string_view message) const;
    void logAssert(std::string_view message) const;

    // The destroy hook: subscriptions end, then the routines. Components that replace it call it last.
    void OnDestroy() override;

private:
    std::map<std::type_index, Guid> _typeEvents;
    std::map<std::string, Guid, std::less<>> _stringEvents;
};

template <class T, class F>
void BaseBehaviour::subscribeToEvent(F callback, std::string_view eventName) {
    auto& bus = EventsManager::Instance();
    if (eventName.empty()) {
        if (_typeEvents.contains(typeid(T)))
            throw std::logic_error("An item with the same key has already been added");
        _typeEvents.emplace(typeid(T), bus.Subscribe<T>(std::move(callback)));
    } else {
        if (_stringEvents.contains(eventName)) {
            throw std::logic_error("An item with the same key has already been added. Key: " +
                                   std::string(eventName));
        }
        _stringEvents.emplace(std::string(eventName), bus.Subscribe<T>(eventName, std::move(callback)));
    }
}

}  // namespace Quimbel
