/*
 * Plays skeleton animations for buttons and passes pointer releases through a gate to Release. The
 * two derived buttons replace both Start and OnPointerUp, so SkeletonAnimator is not looked up for
 * them and they hold their skeleton in spineAnimation.
 */
#include "core/widgets/mesh_btn_handler.h"

#include "platform/engine/objects/object.h"

namespace Quimbel {

void MeshBtnHandler::Start() {
    _mouseDown = false;
    SkeletonAnimator = GetObject().GetInChildren<SkeletonAnimation>(true);
    if (SkeletonAnimator && SkeletonAnimator->HasAnimation("start")) {
        SkeletonAnimator->SetAnimation(0, "start", false);
        // Queued on the same track, so the loop follows the intro; a skeleton without "start" gets
        // neither.
        SkeletonAnimator->AddAnimation(0, "animation", true, 0);
    }
}

void MeshBtnHandler::OnPointerUp(const PointerEvent& event) {
    // Release is not called for an event the gate turns away, and the animation needs both to
    // agree.
    if (!Gate(event) || !Release()) return;
    if (SkeletonAnimator && !DisableAnimation) SkeletonAnimator->AddAnimation(0, "animation", false, 0);
}

void ScreenButton::Start() {
    spineAnimation = Get<SkeletonAnimation>();
}

void ScreenButton::OnPointerUp(const PointerEvent& event) {
    if (PointerGate(event)) Release();
}

void TargetButton::Start() {
    spineAnimation = Get<SkeletonAnimation>();
}

void TargetButton::OnPointerUp(const PointerEvent& event) {
    if (PointerGate(event)) Release();
}

void TargetButton::onEnable() {
    // spineAnimation is filled in Start; while it is empty, a call queues nothing.
    if (spineAnimation) spineAnimation->AddAnimation(0, "idle", true, 0);
}

}  // namespace Quimbel
