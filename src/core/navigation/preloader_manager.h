#pragma once

#include "core/base/base_behaviour.h"
#include "platform/engine/base/operation.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

// The lobby's preloader bar while a machine loads. It climbs on its own to 97 percent within five
// seconds and then follows the real download once that is further; a download that was over when
// the preloader came up is shown as a steady fill across the bar.
class PreloaderManager final : public BaseBehaviour {
public:
    // The camera shows ten world units from top to bottom of the 720 design units.
    static constexpr float DesignUnitsPerWorldUnit = 72;
    static constexpr float FillSpeed = 3;  // world units a second, when the download is over

    Ref<Label> prcentageText;
    Ref<Object> Fill;
    Ref<Object> Base;
    // Where the fill is empty and full: markers beside it, under the same parent. They are measured
    // in that parent's units, which also holds while the preloader is hidden and not laid out.
    Ref<Object> StartPos, EndPos;
    OperationHandle async;
    double startTime = 0;
    float journeyLength = 0;  // world units
    bool isLoaded = false;
    float time = 0;  // the progress shown while the download is slower

    // Events of the preloader's entry and closing clips.
    void EnterAnimationEnded();
    void AnimationEnded();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Begin();
    void Show(float fraction);
    void MoveFill(float fraction);
    void SetText(const std::string& text);

    bool _begun = false;
};

}  // namespace Quimbel
