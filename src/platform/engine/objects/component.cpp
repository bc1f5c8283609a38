/*
 * Keeps a component's enabled and destroyed flags in step with its hooks, and passes routines on
 * to the engine.
 */
#include "platform/engine/objects/component.h"

#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

Component::~Component() = default;

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Before Awake or while hidden only the flag changes; Object's Activate reads it later and
    // calls OnEnable then.
    if (!_awake || !_object || !_object->ActiveInHierarchy()) return;
    if (enabled) {
        Log::Contain([&] { OnEnable(); });
    } else {
        Log::Contain([&] { OnDisable(); });
    }
}

bool Component::ActiveAndEnabled() const {
    return _enabled && !_destroyed && _object && _object->ActiveInHierarchy();
}

void Component::StartRoutine(Routine routine) {
    Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::TryCurrent()) engine->Routines().StopAll(*this);
}

void Component::Destroy() {
    if (_destroyed) return;
    // OnDisable runs before the mark, so ActiveAndEnabled() still holds inside it; a component
    // already disabled or hidden gets no second call.
    if (_awake && _enabled && _object && _object->ActiveInHierarchy()) Log::Contain([&] { OnDisable(); });
    _destroyed = true;
    Engine::Current().ScheduleCollection();
}

}  // namespace Quimbel
