#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/mat3x3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/component.h"

namespace Quimbel {

class Injector;

// Left, top, right and bottom distances from the parent's edges.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A node of a scene: a rectangle in its parent's space with components and children. Coordinates
// are design units with y pointing down; the screen is 720 units high and as wide as its shape.
class Object final : public Tracked {
    // What each frame's walks read of every object comes first, the layout's fields next, so that
    // an object costs the walks as few cache lines as it can.
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _destroyed = false;
    // The frame hooks that some component in this subtree may still have (`Component::Hooks`): never
    // fewer than it and its shown children have, so that a walk for one hook passes over a subtree
    // without it.
    std::uint8_t _hooks = 0;
    // Bits of the paint roles among the components (1 << Role), never fewer than they hold.
    std::uint8_t _roles = 0;
    float _worldAlpha = 1;
    glm::mat3 _world{1};

public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    // Layout. The pivot point of this rectangle sits at the anchor point of the parent's, moved by
    // Position. With Stretch set, the size follows the parent's less the insets.
    glm::vec2 Position{0, 0};
    glm::vec2 Size{0, 0};
    glm::vec2 Anchor{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    glm::vec2 Scale{1, 1};
    float Rotation = 0;  // degrees, clockwise
    float Alpha = 1;     // multiplies into everything below
    std::optional<Insets> Stretch;
    // The part of the parent that Stretch spans, as fractions of its size: a left half is (0, 0) to
    // (0.5, 1). Insets are measured from these edges; a negative one reaches beyond them.
    glm::vec2 StretchMin{0, 0}, StretchMax{1, 1};
    // Input: a hit target catches the pointer over its rectangle; with InputEnabled false the object
    // and everything below it are passed over, as if absent.
    bool HitTarget = false;
    bool InputEnabled = true;
    // Painted out of sight with its scene's preparation even while hidden, so that showing it later
    // makes nothing: a button that swaps in, a glow that comes on.
    bool PrepareHidden = false;
    // Children are drawn after their parent and in order; a scene root's Layer orders the roots.
    int Layer = 0;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;

    Object* Parent() const { return _parent; }
    Object& Root();
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& AddChild(std::string name);
    // Moves this object under another parent, at the end of its children.
    void SetParent(Object& parent);
    // Finds a descendant by a path of names, "Panel/Buttons/Ok"; none when absent.
    Object* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Grows whenever an object is shown, hidden, destroyed or moved under another parent: what a
    // walk found active all the way up still is while the stamp holds.
    static std::uint64_t ActivityStamp() { return _activity; }

    // Deferred: the object and its subtree go at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Whether a mask clips this object's children.
    bool Masked() const;

    // The injector of this object's scene.
    Injector& GetInjector();
    void SetInjector(Injector* injector) { _injector = injector; }

    // Transform from local space (0,0 to Size) to screen pixels, as of the last layout pass.
    const glm::mat3& World() const { return _world; }
    glm::vec2 ToWorld(glm::vec2 local) const;
    glm::vec2 ToLocal(glm::vec2 world) const;
    bool Contains(glm::vec2 world) const;
    float WorldAlpha() const { return _worldAlpha; }
    // Lays out this subtree inside a parent of `parentSize`, whose transform is `parent`.
    void Layout(const glm::mat3& parent, glm::vec2 parentSize, float parentAlpha);
    // Lays out this object alone, leaving its children where they were.
    void Place(const glm::mat3& parent, glm::vec2 parentSize, float parentAlpha);

private:
    friend class Component;
    friend class Engine;
    friend class Scenes;

    void Attach(std::unique_ptr<Component> component);
    // Adds frame hooks to this object's and its ancestors' `_hooks`.
    void MarkHooks(std::uint8_t hooks);
    // The paint roles of the components, from the components themselves.
    void FindRoles();
    void Activate();
    void Deactivate();
    void CollectDestroyed();
    std::vector<Ref<Object>> Snapshot() const;
    void DestroyNow();
    // The walks over a scene read objects and components scattered over the heap, which the
    // drawing of the frame before has pushed out of the caches. A walk asks for the next child's
    // first `Lines` cache lines, or for all the components' first, before it needs them, so that
    // their loads overlap with its work.
    // (Inlined always: a function that only asks the caches for something looks to the compiler like
    // one that does nothing, and its calls are dropped.)
    template <int Lines>
    [[gnu::always_inline]] void WarmChild(std::size_t index) const {
        if (index >= _children.size()) return;
        const char* at = reinterpret_cast<const char*>(_children[index].get());
        for (std::ptrdiff_t line = 0; line < Lines; ++line) __builtin_prefetch(at + 64 * line);
    }
    [[gnu::always_inline]] void WarmComponents() const {
        for (const auto& component : _components) __builtin_prefetch(component.get());
    }

    static inline std::uint64_t _activity = 0;

    std::string _name;
    Object* _parent = nullptr;
    Injector* _injector = nullptr;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->_destroyed) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* found = Get<T>()) return found;
    for (const auto& child : _children) {
        if (!includeInactive && !child->_active) continue;
        if (auto* found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_active) return found;
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->_destroyed)
            found.push_back(typed);
    }
    for (const auto& child : _children) {
        auto more = child->GetAllInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* Component::Get() const {
    return _object->Get<T>();
}

}  // namespace Quimbel
