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
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Engine;
    friend struct EngineHooks;

    // The hooks of every frame, by their bits in `Hooks`.
    enum Hook : std::uint8_t { FixedHook = 1, UpdateHook = 2, LateHook = 4, AllHooks = 7 };

    // What a class leaves alone of these is learnt the first time the engine calls it, and the
    // frame's walks pass it over from then on. They are private so that no override can call one of
    // them and be taken for a class without it; an override may still be protected or public.
    virtual void FixedUpdate() { _plain |= FixedHook; }
    virtual void Update() { _plain |= UpdateHook; }
    virtual void LateUpdate() { _plain |= LateHook; }
    // The hooks of every frame that the engine still calls on this component: those it has not
    // found left alone, and Update until Start has run, which runs with it.
    std::uint8_t Hooks() const {
        if (_destroyed) return 0;
        return static_cast<std::uint8_t>((AllHooks & ~_plain) | (_started ? 0 : UpdateHook));
    }

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _destroyed = false;
    std::uint8_t _plain = 0;
    Role _role = Role::None;
};

}  // namespace Quimbel
