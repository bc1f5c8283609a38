#include "platform/engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

// The pivot's range along one axis that keeps a piece of `size` covering a view of `view`.
glm::vec2 Range(float view, float size, float anchor, float pivot) {
    const float hi = -anchor * view + pivot * size;
    const float lo = std::min(hi, view - size - anchor * view + pivot * size);
    return {lo, hi};
}

}  // namespace

void ScrollView::Awake() {
    GetObject().HitTarget = true;
}

glm::vec2 ScrollView::ClampedPosition(glm::vec2 position) const {
    if (!Content || !Clamped) return position;
    const glm::vec2 view = GetObject().Size;
    const Object& content = *Content;
    const glm::vec2 x = Range(view.x, content.Size.x, content.Anchor.x, content.Pivot.x);
    const glm::vec2 y = Range(view.y, content.Size.y, content.Anchor.y, content.Pivot.y);
    // Along an axis that does not scroll the content stays where it was put.
    return {Horizontal ? std::clamp(position.x, x[0], x[1]) : position.x,
            Vertical ? std::clamp(position.y, y[0], y[1]) : position.y};
}

glm::vec2 ScrollView::Masked(glm::vec2 move) const {
    return {Horizontal ? move.x : 0, Vertical ? move.y : 0};
}

void ScrollView::MoveBy(glm::vec2 move) {
    if (!Content) return;
    Content->Position = ClampedPosition(Content->Position + Masked(move));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    Velocity = {0, 0};
    _lastDrag = {0, 0};
    BeganDrag.Raise();
}

// The pointer moves in pixels; the content in this view's units.
void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Object& view = GetObject();
    const glm::vec2 move = view.ToLocal(event.Position) - view.ToLocal(event.Position - event.Delta);
    MoveBy(move);
    _lastDrag += move;
    Dragged.Raise();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!_dragging) return;
    _dragging = false;
    EndedDrag.Raise();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A notch down (negative) shows what is further right in a horizontal view, further down in a vertical
    // one.
    const float notches = event.Wheel.y != 0 ? event.Wheel.y : -event.Wheel.x;
    MoveBy(Horizontal ? glm::vec2{notches * WheelStep, 0} : glm::vec2{0, notches * WheelStep});
    Velocity = {0, 0};
}

void ScrollView::LateUpdate() {
    const float dt = Time().RealDeltaTime();
    if (_dragging) {
        // The speed of the last moves, eased, is what the glide sets off with.
        if (dt > 0) Velocity = glm::mix(Velocity, Masked(_lastDrag) / dt, std::min(1.0f, dt * 10));
        _lastDrag = {0, 0};
        return;
    }
    if (!Content || glm::length(Velocity) < 1) {
        Velocity = {0, 0};
        return;
    }
    const glm::vec2 before = Content->Position;
    MoveBy(Velocity * dt);
    Velocity *= std::pow(DecelerationRate, dt);
    // Against an edge the glide is over.
    const glm::vec2 moved = Content->Position - before;
    if (Horizontal && std::abs(moved.x) < 1e-3f) Velocity.x = 0;
    if (Vertical && std::abs(moved.y) < 1e-3f) Velocity.y = 0;
}

void ScrollView::OnDisable() {
    _dragging = false;
    Velocity = {0, 0};
}

}  // namespace Quimbel
