#pragma once

#include <glm/glm.hpp>

#include "platform/engine/base/event.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

// What the world-space buttons share: a click event, a hold event once a press has lasted
// HoldInterval, and a gate that keeps them still while a dialog shows or the pointer is over the
// interface. The object is the button's hit area. A disabled button still hears the pointer: its
// release plays a quiet click.
class BaseBtnHandler : public Component, public PointerHandler {
public:
    float HoldInterval = 1;  // seconds
    Event<> OnClick;
    Event<> OnHoldClick;

    bool EnabledBtn() const { return Enabled(); }
    virtual void SetEnabledBtn(bool enabled) { SetEnabled(enabled); }
    // The mouse pointer is not over an interface element.
    bool MouseOnTarget() const;

    // Press, over, exit and release, as the engine delivers them.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerOver(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Update() override;

    // The gate of every callback: no dialog shows, and the pointer may reach the button.
    bool Gate(const PointerEvent& event) const;
    bool PointerGate(const PointerEvent& event) const;
    // A release after the gate: the quiet click when disabled, else the click unless the press held.
    // Returns whether it clicked.
    bool Release();

    // The looks of a sprite button; nothing for the others.
    virtual void ShowNormal() {}
    virtual void ShowHighlight() {}
    virtual void ShowPressed() {}

    bool _isTouchOnTarget = false;
    bool _mouseDown = false;
    bool _holdEventSended = false;
    double _holdEventTime = 0;
};

// Whether an interface element (an object in screen space) is the topmost one under a point.
bool OverInterface(glm::vec2 pixels);

}  // namespace Quimbel
