#pragma once

#include <boost/core/demangle.hpp>
#include <string>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

// The unqualified name of a type, as scene-independent objects are named after it.
template <class T>
std::string TypeNameOf() {
    std::string name = boost::core::demangle(typeid(T).name());
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// A manager that is a component but belongs to no scene: one per type, made on first use or loaded
// with a scene, and kept across scene loads. A second one that wakes destroys its own object.
template <class T>
class BaseBehaviourSingleton : public BaseBehaviour {
public:
    static T& Instance() {
        if (!Current()) {
            Object& object = Engine::Current().GetScenes().Persistent().AddChild(TypeNameOf<T>());
            object.Add<T>();
        }
        return *Current().Get();
    }
    static bool Exists() { return static_cast<bool>(Current()); }

protected:
    void Awake() override {
        if (Current() && Current().Get() != static_cast<T*>(this)) {
            GetObject().Destroy();
            return;
        }
        Object& persistent = Engine::Current().GetScenes().Persistent();
        if (&GetObject().Root() != &persistent) GetObject().SetParent(persistent);
        Current() = static_cast<T*>(this);
    }
    void OnDestroy() override {
        BaseBehaviour::OnDestroy();
        if (Current().Get() == static_cast<T*>(this)) Current() = nullptr;
    }

private:
    static Ref<T>& Current() { return AppLocal<Ref<T>>(); }
};

// A plain singleton, made on first use, that goes with the application.
template <class T>
class BaseSingleton {
public:
    static T& Instance() { return AppLocal<T>(); }
};

// Runs frame-spanning routines for code that is not itself a component.
class CoroutinesManager final : public BaseBehaviourSingleton<CoroutinesManager> {
public:
    void RunCoroutine(Routine routine) { StartRoutine(std::move(routine)); }
};

// Calls a callback only when one is set.
namespace EventSenderExtensions {
template <class F, class... Args>
void SendEvent(const F& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
}
}  // namespace EventSenderExtensions

}  // namespace Quimbel
