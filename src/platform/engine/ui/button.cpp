/*
 * Turns pointer events into a pressed and a hovered flag, from which Update picks a scale factor
 * and eases towards it. Awake records the object's resting scale and alpha, and later values are
 * multiples of these, so repeated changes don't add up.
 */
#include "platform/engine/ui/button.h"

#include <algorithm>

#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void Button::Awake() {
    GetObject().HitTarget = true;
    _restScale = GetObject().Scale;
    _restAlpha = GetObject().Alpha;
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Lets the scale ease back even if no pointer-up follows.
    if (!interactable) _pressed = false;
    GetObject().Alpha = interactable ? _restAlpha : _restAlpha * 0.55f;
}

void Button::Click() {
    if (_interactable && ActiveAndEnabled()) OnClick.Raise();
}

void Button::OnPointerDown(const PointerEvent&) {
    _pressed = _interactable && ActiveAndEnabled();
}

void Button::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
}

void Button::OnPointerExit(const PointerEvent&) {
    _hovered = false;
}

void Button::Update() {
    const float target = _pressed ? PressedScale : (_hovered && _interactable ? HoverScale : 1.0f);
    // Closes a share of the gap: 0.36 of it in a frame of 0.02 s. The cap at 1 keeps a long frame
    // from overshooting.
    _squash += (target - _squash) * std::min(1.0f, Time().RealDeltaTime() * 18);
    GetObject().Scale = _restScale * _squash;
}

}  // namespace Quimbel
