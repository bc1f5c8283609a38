#pragma once

#include <string>

#include "platform/engine/base/ref.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

// Counts the number of the label on its object from one value to another: balances, wins, rewards.
// The count ends on the exact target in the plain format; in between it shows the value in single
// precision, after a "$" when asked.
class NumberAnimator : public Component {
public:
    // A request while a count runs restarts that count from the new start with the new values.
    // Without animation, or while the label is hidden, the target shows at once.
    void AnimateTo(double start, double target, bool animate, float time, std::string format,
                   float i_animDelay = 0.4f, bool addDollarSign = false);
    // Ends the count and shows the target.
    void Stop();
    bool Animating() const { return animating; }
    // The value the last step showed.
    double getCurrentTimeLeft() const { return currentValue; }

protected:
    void Awake() override;
    // Hiding ends the count's routine: the count ends with it, on its target, so that a later
    // request starts a count of its own instead of feeding one that no longer runs.
    void OnDisable() override;

private:
    Routine Count(int count);
    void Show(double value, bool dollar);

    Ref<Label> textMesh;
    bool animating = false;
    bool addDollarSign = false;
    float animDelay = 0.4f;
    float totalAnimTime = 0;
    float passedAnimTime = 0;
    std::string stringFormat;
    double targetValue = 0, startValue = 0;
    double currentValue = 0;
    int _count = 0;  // the number of the latest count
};

}  // namespace Quimbel
