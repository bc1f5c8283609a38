#pragma once

#include <glm/glm.hpp>

#include "platform/engine/base/event.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

// A view that moves its content under a drag or the mouse wheel, glides on after a flick and keeps
// the content inside the view. Listeners hear the drag as it goes, to page or snap it.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<Object> Content;  // a child of this object, moved by its Position
    bool Horizontal = true;
    bool Vertical = false;
    bool Clamped = true;              // the content's edges stay outside the view's
    float DecelerationRate = 0.135f;  // the part of the glide's speed left after one second
    float WheelStep = 90;             // design units a wheel notch moves
    glm::vec2 Velocity{0, 0};         // design units a second

    Event<> BeganDrag, Dragged, EndedDrag;

    bool IsDragging() const { return _dragging; }
    void StopMovement() { Velocity = {0, 0}; }
    // The content's position that keeps it inside the view along the axes that scroll, nearest to
    // `position`.
    glm::vec2 ClampedPosition(glm::vec2 position) const;

    bool Drags() const override { return ActiveAndEnabled(); }
    bool Scrolls() const override { return ActiveAndEnabled(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    glm::vec2 Masked(glm::vec2 move) const;
    void MoveBy(glm::vec2 move);

    bool _dragging = false;
    glm::vec2 _lastDrag{0, 0};
    float _dragSeconds = 0;
};

}  // namespace Quimbel
