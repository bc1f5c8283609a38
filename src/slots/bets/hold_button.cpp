/*
 * Tells a click from a hold by timing the press in Update.
 */
#include "slots/bets/hold_button.h"

#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

bool HoldButton::Usable() const {
    const Button* button = GetObject().Get<Button>();
    return Enabled() && (!button || button->Interactable());
}

void HoldButton::OnPointerDown(const PointerEvent&) {
    _down = Usable();
    _held = false;
    _pressTime = 0;
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    _down = false;
}

void HoldButton::OnPointerClick(const PointerEvent&) {
    // OnPointerUp leaves _held set, so that a click arriving after the release of a hold is still
    // recognised and dropped.
    if (!_held && Usable()) OnClick.Raise();
    _held = false;
}

void HoldButton::Update() {
    if (!_down || _held) return;
    _pressTime += Time().RealDeltaTime();
    if (_pressTime < HoldInterval) return;
    // Set even when the button has become unusable, so such a press raises neither event.
    _held = true;
    if (Usable()) OnHoldClick.Raise();
}

}  // namespace Quimbel
