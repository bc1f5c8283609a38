/*
 * Works through the queued pointer changes in order and derives hover, press, drag, click and
 * scroll from them. A press or release first replays itself as a move, so hover and drag are
 * current before the button is handled. Targets are held in Ref members between changes, while
 * _pressPosition and _dragged decide whether a release still counts as a click. Once the changes
 * are spent, the hovered object gets its per-frame call and the focused component its keys and
 * text.
 */
#include "platform/engine/input/event_system.h"

#include "platform/engine/base/log.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {
namespace {

// Children are tried last to first because later ones are drawn on top, and before the object
// itself, which lies beneath them. With a mask they are searched only where the point is inside
// this rectangle; without one, a child that sticks out can still be hit.
Object* HitIn(Object& object, glm::vec2 point) {
    if (!object.ActiveSelf() || object.IsDestroyed() || !object.InputEnabled) return nullptr;
    const bool masked = object.Masked();
    if (!masked || object.Contains(point)) {
        const auto& children = object.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Object* hit = HitIn(**child, point)) return hit;
        }
    }
    return object.HitTarget && object.Contains(point) ? &object : nullptr;
}

template <class Call>
void Send(Object* target, Call call) {
    if (!target) return;
    // Indexed, with Components() read afresh, because a handler may add a component and so
    // reallocate the vector.
    for (std::size_t i = 0; i < target->Components().size(); ++i) {
        if (auto* handler = dynamic_cast<PointerHandler*>(target->Components()[i].get())) {
            Log::Contain([&] { call(*handler); });
        }
    }
}

// Gives the object, not the handler that passed the test, so Send then reaches that object's other
// handlers too.
template <class Test>
Object* FirstUp(Object* from, Test test) {
    for (Object* object = from; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && test(*handler))
                return object;
        }
    }
    return nullptr;
}

}  // namespace

Object* EventSystem::HitTest(const std::vector<Object*>& roots, glm::vec2 point) {
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (Object* hit = HitIn(**root, point)) return hit;
    }
    return nullptr;
}

Object* EventSystem::HandlerOf(Object* hit) {
    return FirstUp(hit, [](PointerHandler&) { return true; });
}

void EventSystem::SetFocus(Component* field) {
    _focus = field;
}

PointerEvent EventSystem::Event(glm::vec2 position, Object* target) const {
    // Delta is taken against _last, which Process moves on only after a change has been handled:
    // going from x 100 to 112 gives 12.
    return {position, position - _last, _pressPosition, {0, 0}, target};
}

void EventSystem::Process(Input& input, const std::vector<Object*>& roots) {
    for (const auto& change : input.TakeChanges()) {
        switch (change.What) {
            case Input::PointerChange::Kind::Move: Move(change.Position, roots); break;
            case Input::PointerChange::Kind::Down: Down(change.Position, roots); break;
            case Input::PointerChange::Kind::Up: Up(change.Position, roots); break;
            case Input::PointerChange::Kind::Wheel: Wheel(change.Position, change.Wheel, roots); break;
        }
        input._pointer = change.Position;
        _last = change.Position;
    }
    if (Object* hovered = _hovered.Get()) {
        Send(hovered, [&](PointerHandler& h) { h.OnPointerOver(Event(_last, hovered)); });
    }
    // The cast gives null for an empty focus or a component that takes no keyboard, so _focus is
    // dereferenced only when set.
    if (auto* field = dynamic_cast<KeyboardHandler*>(_focus.Get()); field && _focus->ActiveAndEnabled()) {
        for (Key key : input._keysDown) Log::Contain([&] { field->OnKey(key); });
        if (!input._typed.empty()) Log::Contain([&] { field->OnText(input._typed); });
    }
}

void EventSystem::Move(glm::vec2 position, const std::vector<Object*>& roots) {
    Object* over = HandlerOf(HitTest(roots, position));
    if (over != _hovered.Get()) {
        // Exit goes out while Hovered() still gives the old object, with the new one as Target.
        Send(_hovered.Get(), [&](PointerHandler& h) { h.OnPointerExit(Event(position, over)); });
        _hovered = over;
        Send(over, [&](PointerHandler& h) { h.OnPointerEnter(Event(position, over)); });
    }
    if (!_pressed && !_dragging) return;
    if (!_dragging && !_dragged && glm::distance(position, _pressPosition) >= DragThreshold) {
        // Set even when nothing up the chain drags, so a long move alone rules out the click. From
        // (100, 100) to (106, 108) is exactly 10 pixels, enough at the default threshold.
        _dragged = true;
        _dragging = FirstUp(_pressed.Get(), [](PointerHandler& h) { return h.Drags(); });
        Send(_dragging.Get(), [&](PointerHandler& h) { h.OnBeginDrag(Event(position, over)); });
    }
    Send(_dragging.Get(), [&](PointerHandler& h) { h.OnDrag(Event(position, over)); });
}

void EventSystem::Down(glm::vec2 position, const std::vector<Object*>& roots) {
    Move(position, roots);
    _pressPosition = position;
    _dragged = false;
    _dragging = nullptr;
    Object* hit = HitTest(roots, position);
    _pressed = HandlerOf(hit);
    // A tap elsewhere ends typing.
    if (_focus && (!hit || &_focus->GetObject() != hit)) _focus = nullptr;
    // Sent after the focus is cleared, so a handler can call SetFocus here and keep it.
    Send(_pressed.Get(), [&](PointerHandler& h) { h.OnPointerDown(Event(position, hit)); });
}

void EventSystem::Up(glm::vec2 position, const std::vector<Object*>& roots) {
    Move(position, roots);
    Object* pressed = _pressed.Get();
    // Cleared before OnPointerUp runs, so Pressed() is already empty inside it.
    _pressed = nullptr;
    Object* over = HandlerOf(HitTest(roots, position));
    Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(Event(position, over)); });
    if (Object* dragging = _dragging.Get()) {
        Send(dragging, [&](PointerHandler& h) { h.OnEndDrag(Event(position, over)); });
    } else if (!_dragged && pressed && over == pressed) {
        Send(pressed, [&](PointerHandler& h) { h.OnPointerClick(Event(position, over)); });
    }
    _dragging = nullptr;
}

void EventSystem::Wheel(glm::vec2 position, glm::vec2 wheel, const std::vector<Object*>& roots) {
    Object* target = FirstUp(HitTest(roots, position), [](PointerHandler& h) { return h.Scrolls(); });
    PointerEvent event = Event(position, target);
    event.Wheel = wheel;
    Send(target, [&](PointerHandler& h) { h.OnScroll(event); });
}

}  // namespace Quimbel
