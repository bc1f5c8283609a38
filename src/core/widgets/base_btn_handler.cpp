/*
 * Turns pointer callbacks into click and hold events. Each callback passes Gate before it changes
 * anything. A press starts the hold timer, OnPointerOver raises the hold once the time is up, and
 * Release raises the click only if no hold was raised.
 */
#include "core/widgets/base_btn_handler.h"

#include "core/bus/events_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/world/camera.h"

namespace Quimbel {

bool OverInterface(glm::vec2 pixels) {
    const Object* hit = EventSystem::HitTest(Engine::Current().GetScenes().Roots(), pixels);
    // An object that belongs to a camera is part of the world, so hitting one, or nothing, gives
    // false.
    return hit && !Camera::Of(*hit);
}

bool BaseBtnHandler::MouseOnTarget() const {
    return !OverInterface(Engine::Current().GetInput().Pointer());
}

void BaseBtnHandler::Awake() {
    GetObject().HitTarget = true;
}

// Runs after the frame's pointer callbacks, so the gate sees the touch of the frame before.
void BaseBtnHandler::Update() {
    const Input& input = Engine::Current().GetInput();
    _isTouchOnTarget = input.PointerWentDown() && OverInterface(input.Pointer());
}

bool BaseBtnHandler::PointerGate(const PointerEvent& event) const {
    return _isTouchOnTarget || !OverInterface(event.Position);
}

bool BaseBtnHandler::Gate(const PointerEvent& event) const {
    // Existence is checked first because a button may live where there is no dialog manager.
    const bool dialog = DialogManager::Exists() && DialogManager::Instance().IsShowingDialog();
    return !dialog && PointerGate(event);
}

void BaseBtnHandler::OnPointerDown(const PointerEvent& event) {
    if (!Gate(event)) return;
    if (!Enabled()) {
        // A press on a disabled button can't lead to a hold.
        _mouseDown = false;
        return;
    }
    ShowPressed();
    _mouseDown = true;
    _holdEventSended = false;
    // Each accepted press rearms the hold: pressed at 10 s with an interval of 1, it is due after
    // 11 s.
    _holdEventTime = Time().Time() + HoldInterval;
}

void BaseBtnHandler::OnPointerOver(const PointerEvent& event) {
    if (!Gate(event) || !Enabled()) return;
    ShowHighlight();
    // The hold is raised only from this callback, so it needs the pointer over the button, and the
    // flag limits it to once a press.
    if (_mouseDown && !_holdEventSended && _holdEventTime < Time().Time()) {
        _holdEventSended = true;
        OnHoldClick.Raise();
    }
}

void BaseBtnHandler::OnPointerExit(const PointerEvent& event) {
    if (!Gate(event)) return;
    // Leaving cancels a pending hold; coming back without a new press doesn't resume it.
    _mouseDown = false;
    if (Enabled()) ShowNormal();
}

void BaseBtnHandler::OnPointerUp(const PointerEvent& event) {
    if (Gate(event)) Release();
}

bool BaseBtnHandler::Release() {
    _mouseDown = false;
    if (!Enabled()) {
        EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", false);
        return false;
    }
    // The normal look comes before the click, so a handler that disables the button keeps its
    // disabled look.
    ShowNormal();
    if (_holdEventSended) return false;
    OnClick.Raise();
    return true;
}

}  // namespace Quimbel
