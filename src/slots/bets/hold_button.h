#pragma once

#include "platform/engine/base/event.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

// Beside a button: a press that lasts HoldInterval is a hold, and its release is then no click. The
// spin button's hold turns auto-spin on.
class HoldButton final : public Component, public PointerHandler {
public:
    float HoldInterval = 1;  // seconds
    Event<> OnClick;
    Event<> OnHoldClick;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

protected:
    void Update() override;

private:
    bool Usable() const;
    bool _down = false;
    bool _held = false;
    float _pressTime = 0;
};

}  // namespace Quimbel
