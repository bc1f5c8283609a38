#pragma once

#include <glm/glm.hpp>

#include "core/screen/device_types.h"

namespace Quimbel {

// Sorts the screen into a device class by the proportion of its long side to its short one. Its
// thresholds are the one definition of the classes; callers ask afresh whenever they start.
class ScreenRatioHelper {
public:
    static DeviceTypes GetScreenRatio();
    // The long and the short side in pixels, and their ratio, as measured last.
    static glm::vec2 resolution();
    static float ratioValue();
};

}  // namespace Quimbel
