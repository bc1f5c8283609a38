/*
 * Counts a label from one number to another. AnimateTo keeps the request in fields and starts a
 * Count routine only when none runs; the routine reads those fields afresh at each step, which is
 * how a new request steers a running count. The animating flag and the count's number together
 * decide whether a routine that wakes may go on.
 */
#include "core/widgets/number_animator.h"

#include <algorithm>

#include "core/helpers/log_helper.h"
#include "core/helpers/number_format.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void NumberAnimator::Awake() {
    textMesh = Get<Label>();
}

void NumberAnimator::AnimateTo(double start, double target, bool animate, float time, std::string format,
                               float i_animDelay, bool dollar) {
    targetValue = target;
    startValue = start;
    stringFormat = std::move(format);
    animDelay = i_animDelay;
    totalAnimTime = time;
    passedAnimTime = 0;
    addDollarSign = dollar;
    if (!textMesh) textMesh = Get<Label>();
    if (!animate) {
        animating = false;
        Show(targetValue, false);
        return;
    }
    if (animating) return;  // the running count goes on with the new values
    if (textMesh && textMesh->GetObject().ActiveInHierarchy() && GetObject().ActiveInHierarchy()) {
        // Raised before the routine starts, because Count tests the flag first and would otherwise
        // end without a step.
        animating = true;
        // The new number retires a stopped routine still asleep in its delay: when it wakes the
        // flag may be true again, but its own number no longer matches.
        StartRoutine(Count(++_count));
    } else {
        Show(targetValue, false);
    }
}

void NumberAnimator::Stop() {
    // This only lowers the flag; the routine ends when it next tests it.
    animating = false;
    Show(targetValue, false);
}

void NumberAnimator::OnDisable() {
    if (animating) Stop();
}

void NumberAnimator::Show(double value, bool dollar) {
    if (textMesh) textMesh->SetText((dollar ? "$" : "") + NumberFormat::Format(value, stringFormat));
}

// Each step moves the count on by one frame's time, whatever the delay between steps. A count that
// was stopped while it waited ends there, even when a new one has started since.
Routine NumberAnimator::Count(int count) {
    while (animating && count == _count) {
        passedAnimTime += Time().DeltaTime();
        if (!textMesh) {
            animating = false;
            LogHelper::Error("TextMesh for number animator gone null", GetObject().Name());
            co_return;
        }
        // A total time of zero or less goes straight to the end and is never divided by.
        const float t = totalAnimTime > 0 ? std::clamp(passedAnimTime / totalAnimTime, 0.0f, 1.0f) : 1.0f;
        // Single precision holds about seven digits, so 16777217 counts as 16777216 until the
        // exact double is shown at the end.
        const float from = static_cast<float>(startValue), to = static_cast<float>(targetValue);
        // Stop and requests without animation do not touch currentValue, so it keeps the last
        // step's number.
        currentValue = from + (to - from) * t;
        Show(currentValue, addDollarSign);
        if (passedAnimTime > totalAnimTime) {
            Show(targetValue, false);
            animating = false;
            Show(targetValue, false);
            co_return;
        }
        // The delay stretches the count: at 60 frames a second and a 0.4 s delay, a one-second
        // count takes about 60 steps, some 25 s.
        if (animDelay > 0) {
            co_await RealSeconds{animDelay};
            co_await NextFrame{};
        } else {
            co_await NextFrame{};
        }
    }
}

}  // namespace Quimbel
