/*
 * Delivers published payloads and records to subscribers and runs the command mapped to a name. A
 * publish by name walks the live list under a counter, so that removals wait until no walk is
 * left, and then calls RunCommand; a publish by type walks a copy and ends there. Callbacks are
 * held by shared pointers, so one that unsubscribes itself stays alive until it returns. No lock
 * is taken.
 */
#include "core/bus/events_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/base/app_local.h"

namespace Quimbel {

EventsManager& EventsManager::Instance() {
    return AppLocal<EventsManager>();
}

Guid EventsManager::SubscribeName(std::string_view name, Callback callback) {
    auto found = _stringEvents.find(name);
    if (found == _stringEvents.end()) found = _stringEvents.emplace(std::string(name), NameEvents()).first;
    const Guid id = Guid::NewGuid();
    // Shared, so that a publish can hold the callback by copying a pointer and not the function
    // with its captures.
    found->second.Delegates.push_back({id, std::make_shared<const Callback>(std::move(callback))});
    return id;
}

// An unknown name or id, or an entry already marked as removed, is ignored.
void EventsManager::Unsubscribe(std::string_view name, const Guid& id) {
    const auto found = _stringEvents.find(name);
    if (found == _stringEvents.end()) return;
    auto& events = found->second;
    const auto entry =
        std::find_if(events.Delegates.begin(), events.Delegates.end(),
                     [&](const NameEntry& entry) { return entry.UniqueId == id && !entry.Removed; });
    if (entry == events.Delegates.end()) return;
    // During a walk the list keeps its places; the entry goes when the last walk ends.
    if (events.Walks > 0) {
        entry->Removed = true;
    } else {
        events.Delegates.erase(entry);
    }
}

// The live list, walked by index over the entries that were there when the publish began: one
// removed meanwhile is skipped, one added meanwhile hears the next publish.
void EventsManager::Publish(std::string_view name, const Payload& payload) {
    // The reference taken below stays good through the walk: map nodes do not move, and names are
    // not erased even when their last subscriber goes.
    if (const auto found = _stringEvents.find(name); found != _stringEvents.end()) {
        NameEvents& events = found->second;
        struct Walk {
            NameEvents& Events;
            explicit Walk(NameEvents& events) : Events(events) { ++Events.Walks; }
            ~Walk() {
                // A subscriber may publish the same name again, taking Walks from 1 to 2 and back;
                // only the outermost walk erases. Being a destructor, this also runs when a
                // callback throws, in which case the remaining subscribers and the command are
                // skipped.
                if (--Events.Walks == 0) {
                    std::erase_if(Events.Delegates, [](const NameEntry& entry) { return entry.Removed; });
                }
            }
        } walk(events);
        // With three entries, if the second callback removes the first and adds a fourth, the walk
        // still covers indexes 0 to 2 and the erase then leaves three.
        const std::size_t count = events.Delegates.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (events.Delegates[i].Removed) continue;
            // Held here, since the list may grow and move while the callback runs.
            const auto callback = events.Delegates[i].Delegate;
            (*callback)(payload);
        }
    }
    // Outside the lookup, so a name without subscribers still runs its command.
    RunCommand(name, payload);
}

void EventsManager::RunCommand(std::string_view name, const Payload& payload) {
    const auto found = _commandMap.find(name);
    if (found == _commandMap.end() || !found->second) return;
    // A copy, since the factory or the command may remap or remove this very name, which would
    // destroy the function while it runs.
    const CommandFactory factory = found->second;
    const std::shared_ptr<ICommand> command = factory();
    // By now the subscribers have already been called; the exception does not undo that.
    if (!command) throw std::logic_error("The command factory of " + std::string(name) + " made no command");
    command->Execute(name, payload);
}

Guid EventsManager::SubscribeType(std::type_index type, std::function<void(const void*)> callback) {
    const Guid id = Guid::NewGuid();
    _typeEvents[type].push_back(
        {id, std::make_shared<const std::function<void(const void*)>>(std::move(callback))});
    return id;
}

void EventsManager::Unsubscribe(std::type_index type, const Guid& id) {
    const auto found = _typeEvents.find(type);
    if (found == _typeEvents.end()) return;
    auto& delegates = found->second;
    const auto entry = std::find_if(delegates.begin(), delegates.end(),
                                    [&](const TypeEntry& entry) { return entry.UniqueId == id; });
    // Erased at once, without a mark, because PublishType holds no position in this list while
    // callbacks run.
    if (entry != delegates.end()) delegates.erase(entry);
}

// A copy: a change made by a subscriber counts from the next publish.
void EventsManager::PublishType(std::type_index type, const void* record) {
    const auto found = _typeEvents.find(type);
    if (found == _typeEvents.end()) return;
    const std::vector<TypeEntry> delegates = found->second;
    for (const TypeEntry& entry : delegates) (*entry.Delegate)(record);
}

void EventsManager::MapCommand(std::string_view notificationName, CommandFactory commandFunc) {
    _commandMap.insert_or_assign(std::string(notificationName), std::move(commandFunc));
}

void EventsManager::MapCommand(std::string_view notificationName, std::shared_ptr<ICommand> command) {
    // The factory returns the same instance at each publish. A null command is accepted here and
    // throws only when the name is published.
    MapCommand(notificationName, CommandFactory([command = std::move(command)] { return command; }));
}

std::vector<std::string> EventsManager::MappedCommands() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : _commandMap) {
        // A removed name stays in the map with an empty factory and is left out here.
        if (factory) names.push_back(name);
    }
    return names;
}

void EventsManager::RemoveCommand(std::string_view notificationName) {
    if (const auto found = _commandMap.find(notificationName); found != _commandMap.end())
        found->second = nullptr;
}

}  // namespace Quimbel
