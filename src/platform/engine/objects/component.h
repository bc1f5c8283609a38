#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/base/ref.h"

namespace Quimbel {

class Object;
class Injector;
class Routine;

// The base of everything that lives on an object. The engine runs the hooks in one fixed order:
// Inject when added, Awake and OnEnable inside the call that adds or activates (never under an
// inactive parent), Start before the first Update, then Update, routines and LateUpdate each frame.
class Component : public Tracked {
public:
    ~Component() override;

    Object& GetObject() const { return *_object; }
    const std::string& Name() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const;

    // Starts a routine on this component; its first step runs before this returns. It ends with the
    // component, or when the object is hidden.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Deferred: the component goes at the end of the frame.
    void Destroy();

    template <class T>
    T* Get() const;

    // What painting does with a component: draws it (a `Graphic`), clips its object's children by it
    // (a `Mask`), or nothing. Told once, by the class, so that painting asks no type at each frame.
    enum class Role : std::uint8_t { None, Graphic, Mask };
    Role PaintRole() const { return _role; }
    bool Destroyed() const { return _destroyed; }

protected:
    Component() = default;
    explicit Component(Role role) : _role(role) {}

    virtual void Inject(Injector&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Engine;
    friend struct EngineHooks;

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _destroyed = false;
    Role _role = Role::None;
};

}  // namespace Quimbel
