#pragma once

#include "platform/engine/base/event.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

// A UI button: clicks when released over the object it was pressed on, and answers the pointer
// with a little press and hover motion of its own object.
class Button : public Component, public PointerHandler {
public:
    Event<> OnClick;
    float PressedScale = 0.94f;
    float HoverScale = 1.03f;

    bool Interactable() const { return _interactable; }
    // A button that can't be used is dimmed and ignores the pointer.
    void SetInteractable(bool interactable);

    // Also for tests and the back key: as if the player had clicked.
    void Click();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool _interactable = true;
    bool _pressed = false, _hovered = false;
    glm::vec2 _restScale{1, 1};
    float _restAlpha = 1;
    float _squash = 1;  // the current press/hover factor, eased towards its target
};

}  // namespace Quimbel
