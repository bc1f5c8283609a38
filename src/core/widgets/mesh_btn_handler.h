#pragma once

#include "core/widgets/base_btn_handler.h"
#include "platform/engine/anim/skeleton.h"
#include "platform/engine/base/ref.h"

namespace Quimbel {

// A button drawn by a skeleton: it plays its "start" intro and then loops "animation", and plays
// "animation" once more on each click.
class MeshBtnHandler : public BaseBtnHandler {
public:
    enum class BtnState { Normal = 0, Highlight = 1, Pressed = 2, Disabled = 3 };

    // The skeleton of the object, or of its first descendant that has one; found when it starts.
    Ref<SkeletonAnimation> SkeletonAnimator;
    bool DisableAnimation = false;  // no click animation

    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Start() override;
};

// Skeleton buttons whose release works while a dialog shows: the screen-wide tap targets of the
// bonus games. They play neither intro nor click animation.
class ScreenButton : public MeshBtnHandler {
public:
    Ref<SkeletonAnimation> spineAnimation;

    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Start() override;
};

class TargetButton : public MeshBtnHandler {
public:
    Ref<SkeletonAnimation> spineAnimation;

    void OnPointerUp(const PointerEvent& event) override;
    // Queues the looping "idle". Callers ask for it; enabling the component does not.
    void onEnable();

protected:
    void Start() override;
};

}  // namespace Quimbel
