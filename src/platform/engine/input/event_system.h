#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/base/ref.h"
#include "platform/engine/input/input.h"

namespace Quimbel {

class Object;
class Component;

// Turns the frame's pointer changes into handler calls by hitting the drawn rectangles.
class EventSystem {
public:
    // Pixels the pointer must move, pressed, before a drag takes the press over.
    float DragThreshold = 10;

    void Process(Input& input, const std::vector<Object*>& roots);
    // The topmost hit target under a point, or none: what a tap there would touch.
    static Object* HitTest(const std::vector<Object*>& roots, glm::vec2 point);
    static Object* HandlerOf(Object* hit);

    void SetFocus(Component* field);
    Component* Focus() const { return _focus.Get(); }
    Object* Hovered() const { return _hovered.Get(); }
    Object* Pressed() const { return _pressed.Get(); }

private:
    void Move(glm::vec2 position, const std::vector<Object*>& roots);
    void Down(glm::vec2 position, const std::vector<Object*>& roots);
    void Up(glm::vec2 position, const std::vector<Object*>& roots);
    void Wheel(glm::vec2 position, glm::vec2 wheel, const std::vector<Object*>& roots);
    PointerEvent Event(glm::vec2 position, Object* target) const;

    Ref<Object> _hovered, _pressed, _dragging;
    Ref<Component> _focus;
    glm::vec2 _pressPosition{0, 0}, _last{0, 0};
    bool _dragged = false;
};

}  // namespace Quimbel
