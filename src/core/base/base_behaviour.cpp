/*
 * Ends a component's bus subscriptions with the ids kept when they were made, and passes log lines
 * on with the object's name.
 */
#include "core/base/base_behaviour.h"

#include "core/helpers/log_helper.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

// The maps keep their entries, so a repeated call only offers ids the bus no longer knows, which
// it ignores.
void BaseBehaviour::unsubscribeFromAllEvents() {
    auto& bus = EventsManager::Instance();
    for (const auto& [type, id] : _typeEvents) bus.Unsubscribe(type, id);
    for (const auto& [name, id] : _stringEvents) bus.Unsubscribe(name, id);
}

void BaseBehaviour::log(std::string_view message) const {
    LogHelper::Log(message, GetObject().Name());
}

void BaseBehaviour::logWarning(std::string_view message) const {
    LogHelper::Warning(message, GetObject().Name());
}

void BaseBehaviour::logError(std::string_view message) const {
    LogHelper::Error(message, GetObject().Name());
}

void BaseBehaviour::logAssert(std::string_view message) const {
    LogHelper::Assert(message, GetObject().Name());
}

void BaseBehaviour::OnDestroy() {
    unsubscribeFromAllEvents();
    StopAllRoutines();
}

}  // namespace Quimbel
