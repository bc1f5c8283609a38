#pragma once

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

namespace Quimbel {

class Object;

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Space, F11 };

// What the player did, as the device reported it since the last frame. The pointer is the mouse
// or the first finger, in screen pixels.
class Input {
public:
    struct PointerChange {
        enum class Kind { Move, Down, Up, Wheel } What;
        glm::vec2 Position;
        glm::vec2 Wheel{0, 0};
    };

    void Queue(PointerChange change) { _changes.push_back(change); }
    void KeyDown(Key key) { _keysDown.insert(key); }
    void Type(std::string text) { _typed += text; }

    bool WentDown(Key key) const { return _keysDown.contains(key); }
    // Takes a press that has been acted on, so that nothing later in the frame acts on it again.
    bool Take(Key key) { return _keysDown.erase(key) > 0; }
    const std::string& Typed() const { return _typed; }
    glm::vec2 Pointer() const { return _pointer; }
    bool PointerHeld() const { return _held; }
    // The pointer went down in this frame: a touch that has just begun.
    bool PointerWentDown() const { return _wentDown; }

    // The engine takes the pointer changes of a frame and then clears what is left.
    std::vector<PointerChange> TakeChanges();
    void EndFrame();

private:
    friend class EventSystem;
    std::vector<PointerChange> _changes;
    std::set<Key> _keysDown;
    std::string _typed;
    glm::vec2 _pointer{-1, -1};
    bool _held = false;
    bool _wentDown = false;
};

struct PointerEvent {
    glm::vec2 Position;       // pixels
    glm::vec2 Delta{0, 0};    // pixels moved since the last event
    glm::vec2 PressPosition;  // where the press began
    glm::vec2 Wheel{0, 0};
    Object* Target = nullptr;  // the object under the pointer, or none
};

// A component that hears the pointer. The engine finds the topmost hit target under the pointer and
// hands each event to the nearest object, from there up, that has a handler. A release goes to the
// object that was pressed, wherever the pointer then is.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}  // released over the object it was pressed on
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerOver(const PointerEvent&) {}  // once a frame while over
    // A handler that drags takes the press over once the pointer has moved far enough; the press
    // is then no click.
    virtual bool Drags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool Scrolls() const { return false; }
    virtual void OnScroll(const PointerEvent&) {}
};

// Focus for the keyboard: the text field being typed into.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnKey(Key key) = 0;
};

}  // namespace Quimbel
