#include "core/screen/screen_ratio_helper.h"

#include <algorithm>

#include "platform/engine/base/app_local.h"
#include "platform/engine/world/screen.h"

namespace Quimbel {
namespace {

struct Measured {
    glm::vec2 Resolution{0, 0};
    float Ratio = 0;
};

}  // namespace

DeviceTypes ScreenRatioHelper::GetScreenRatio() {
    const glm::ivec2 size = Screen::Size();
    Measured& measured = AppLocal<Measured>();
    measured.Resolution = {static_cast<float>(std::max(size.x, size.y)),
                           static_cast<float>(std::min(size.x, size.y))};
    // The ratio is single precision and the thresholds double: an exact 7:5 or 9:5 screen falls just
    // below its threshold, and so into the class beneath.
    measured.Ratio = measured.Resolution.x / measured.Resolution.y;
    const double ratio = measured.Ratio;
    if (ratio < 1.4) return DeviceTypes::Tablet;
    if (ratio >= 1.4 && ratio < 1.8) return DeviceTypes::Phone;
    if (ratio >= 1.8 && ratio <= 2.09) return DeviceTypes::OnePluse;
    if (ratio > 2.09) return DeviceTypes::iPhoneX;
    return DeviceTypes::Unknown;  // no ratio: a screen of no size
}

glm::vec2 ScreenRatioHelper::resolution() {
    return AppLocal<Measured>().Resolution;
}

float ScreenRatioHelper::ratioValue() {
    return AppLocal<Measured>().Ratio;
}

}  // namespace Quimbel
