/*
 * Keeps the scene tree: who owns whom, when hooks run, and where rectangles land on screen.
 * Changes of parent, visibility or components run the matching hooks at once, while Destroy only
 * marks and leaves the freeing to CollectDestroyed. Hooks may change the tree under a running
 * walk, so the activation walks go by index or snapshot and test state again as they go. Layout
 * passes transform, size and alpha from parent to child, and Contains relies on the result.
 */
#include "platform/engine/objects/object.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {
namespace {

glm::mat3 Translate(glm::vec2 by) {
    glm::mat3 m(1);
    m[2] = glm::vec3(by, 1);
    return m;
}

// The columns say where the local axes go: 90 degrees with scale (2, 1) sends x to (0, 2), which
// is down, so with y pointing down the turn is clockwise.
glm::mat3 RotateScale(float degrees, glm::vec2 scale) {
    glm::mat3 m(1);
    if (degrees == 0) {
        m[0][0] = scale.x;
        m[1][1] = scale.y;
        return m;
    }
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians), s = std::sin(radians);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    return m;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    // Children first, then the components newest first, as a scene is taken apart.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Object& Object::Root() {
    Object* root = this;
    while (root->_parent) root = root->_parent;
    return *root;
}

Object& Object::AddChild(std::string name) {
    auto child = std::make_unique<Object>(std::move(name));
    child->_parent = this;
    _children.push_back(std::move(child));
    return *_children.back();
}

void Object::SetParent(Object& parent) {
    if (&parent == _parent || !_parent) return;
    const bool wasActive = ActiveInHierarchy();
    auto& siblings = _parent->_children;
    auto self =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    // Ownership is taken out first; erasing the slot while it still held the pointer would delete
    // this object.
    std::unique_ptr<Object> owned = std::move(*self);
    siblings.erase(self);
    _parent = &parent;
    parent._children.push_back(std::move(owned));
    parent.MarkHooks(_hooks);
    ++_activity;
    const bool isActive = ActiveInHierarchy();
    if (wasActive && !isActive) Deactivate();
    if (!wasActive && isActive) Activate();
}

// "Panel/Buttons/Ok" matches Panel here and passes "Buttons/Ok" down. When siblings share a name
// and the path fails in the first, the next is tried. Hidden objects are found too.
Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_name != head || child->_destroyed) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D. An index of 9 becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(owned));
}

bool Object::ActiveInHierarchy() const {
    for (const Object* object = this; object; object = object->_parent) {
        if (!object->_active || object->_destroyed) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (active == _active) return;
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _active = active;
    ++_activity;
    // A parent's _hooks need cover only its shown children, so this object's bits are added again
    // on showing.
    if (active && _parent) _parent->MarkHooks(_hooks);
    // Under a hidden parent the flag is enough: the parent's Activate reads it once the parent is
    // shown.
    if (!parentActive || _destroyed) return;
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

// Runs Awake and OnEnable through a subtree that has just become active, parents first.
void Object::Activate() {
    for (std::size_t i = 0; i < _components.size() && ActiveInHierarchy(); ++i) {
        Component& component = *_components[i];
        if (component._destroyed) continue;
        if (!component._awake) {
            // Marked before the call, so a later showing runs OnEnable without a second Awake.
            component._awake = true;
            Log::Contain([&] { component.Awake(); });
        }
        if (component._enabled && ActiveInHierarchy()) Log::Contain([&] { component.OnEnable(); });
    }
    // A child may move itself away while it wakes (a singleton does): walk a snapshot.
    for (const Ref<Object>& child : Snapshot()) {
        if (child && child->_parent == this && child->_active && ActiveInHierarchy()) child->Activate();
    }
}

// Runs OnDisable through a subtree that has just been hidden, and ends its routines.
void Object::Deactivate() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._destroyed || !component._awake) continue;
        component.StopAllRoutines();
        if (component._enabled) Log::Contain([&] { component.OnDisable(); });
    }
    for (const Ref<Object>& child : Snapshot()) {
        if (child && child->_parent == this && child->_active) child->Deactivate();
    }
}

std::vector<Ref<Object>> Object::Snapshot() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

void Object::Destroy() {
    if (_destroyed) return;
    // The hooks run before the mark, so OnDisable still finds the object active. Children are not
    // marked here; ActiveInHierarchy finds them inactive through this object.
    if (ActiveInHierarchy()) Deactivate();
    _destroyed = true;
    ++_activity;
    Engine::Current().ScheduleCollection();
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._object = this;
    _components.push_back(std::move(component));
    _roles |= static_cast<std::uint8_t>(1 << static_cast<int>(added._role));
    // Which hooks the class leaves alone is not yet known, so all three are claimed.
    MarkHooks(Component::AllHooks);
    Log::Contain([&] { added.Inject(GetInjector()); });
    if (!ActiveInHierarchy()) return;
    added._awake = true;
    Log::Contain([&] { added.Awake(); });
    if (added._enabled && ActiveInHierarchy() && !added._destroyed) Log::Contain([&] { added.OnEnable(); });
}

void Object::MarkHooks(std::uint8_t hooks) {
    // An ancestor holds what its children hold: where one has them all, so has the rest of the way.
    for (Object* object = this; object && (object->_hooks & hooks) != hooks; object = object->_parent)
        object->_hooks |= hooks;
}

// Rebuilt from zero, because a removed component's bit may still belong to another. Graphic gives
// 2 and Mask 4, so both give 6.
void Object::FindRoles() {
    _roles = 0;
    for (const auto& component : _components)
        _roles |= static_cast<std::uint8_t>(1 << static_cast<int>(component->_role));
}

bool Object::Masked() const {
    // The bit is a quick no; as it lingers until a destroyed mask is collected, a yes is checked
    // against the components.
    if (!(_roles & (1 << static_cast<int>(Component::Role::Mask)))) return false;
    return std::any_of(_components.begin(), _components.end(), [](const auto& component) {
        return component->PaintRole() == Component::Role::Mask && !component->Destroyed();
    });
}

Injector& Object::GetInjector() {
    for (Object* object = this; object; object = object->_parent) {
        if (object->_injector) return *object->_injector;
    }
    return Engine::Current().ProjectInjector();
}

// Destroys, at the frame's end, what was marked during it: components first, then objects.
void Object::CollectDestroyed() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (!component._destroyed || !component._object) continue;
        component.StopAllRoutines();
        if (component._awake) Log::Contain([&] { component.OnDestroy(); });
        // The null marks it for erasure below. A component that a hook destroys after its turn has
        // passed keeps _object and waits for the next collection, so its OnDestroy is not skipped.
        component._object = nullptr;
    }
    if (std::erase_if(_components, [](const auto& c) { return c->_object == nullptr; })) FindRoles();
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_destroyed) {
            _children[i]->DestroyNow();
        } else {
            _children[i]->CollectDestroyed();
        }
    }
    std::erase_if(_children, [](const auto& c) { return c->_destroyed; });
}

// Runs the destroy hooks of a whole subtree, children first, ready for it to be freed.
void Object::DestroyNow() {
    _destroyed = true;
    ++_activity;
    for (auto& child : _children) child->DestroyNow();
    for (auto component = _components.rbegin(); component != _components.rend(); ++component) {
        Component& each = **component;
        if (!each._object) continue;
        each.StopAllRoutines();
        // Set before OnDestroy, so a Destroy() inside it returns at once; _object stays set, so
        // the hook can still reach its object.
        each._destroyed = true;
        if (each._awake) Log::Contain([&] { each.OnDestroy(); });
    }
}

glm::vec2 Object::ToWorld(glm::vec2 local) const {
    return glm::vec2(_world * glm::vec3(local, 1));
}

glm::vec2 Object::ToLocal(glm::vec2 world) const {
    return glm::vec2(glm::inverse(_world) * glm::vec3(world, 1));
}

bool Object::Contains(glm::vec2 world) const {
    // Tested in local space, so a rotated or scaled rectangle is hit by its true shape; the edges
    // count as inside.
    const glm::vec2 local = ToLocal(world);
    return local.x >= 0 && local.y >= 0 && local.x <= Size.x && local.y <= Size.y;
}

void Object::Layout(const glm::mat3& parent, glm::vec2 parentSize, float parentAlpha) {
    // Comes first, as the children are placed from the _world, Size and _worldAlpha it sets.
    Place(parent, parentSize, parentAlpha);
    // Rounds up to whole 64-byte lines: 200 bytes would give 263 / 64 = 4.
    constexpr int lines = (sizeof(Object) + 63) / 64;
    WarmChild<lines>(0);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        WarmChild<lines>(i + 1);
        Object& child = *_children[i];
        if (child._active && !child._destroyed) child.Layout(_world, Size, _worldAlpha);
    }
}

void Object::Place(const glm::mat3& parent, glm::vec2 parentSize, float parentAlpha) {
    glm::vec2 anchor = parentSize * Anchor;
    if (Stretch) {
        // Across a parent 400 wide, with StretchMin 0, StretchMax 0.5, Left 10 and Right 20, this
        // runs from 10 to 180: Size is 170 and, with Pivot 0.5, anchor is 95.
        const glm::vec2 from = parentSize * StretchMin + glm::vec2(Stretch->Left, Stretch->Top);
        const glm::vec2 to = parentSize * StretchMax - glm::vec2(Stretch->Right, Stretch->Bottom);
        Size = to - from;
        anchor = from + Size * Pivot;
    }
    // Read right to left: the pivot goes to the origin, the rectangle is scaled and turned about
    // it, then moved into the parent. In an untransformed parent, a 100 by 40 rectangle with its
    // centred pivot at (640, 360) starts at (590, 340).
    _world = parent * Translate(anchor + Position) * RotateScale(Rotation, Scale) * Translate(-Pivot * Size);
    _worldAlpha = parentAlpha * Alpha;
}

}  // namespace Quimbel
