#pragma once

#include <string>

namespace Quimbel {

// A number in the custom numeric formats "##" and "##.##": up to `decimals` places, rounded half away
// from zero, without a leading or trailing zero, so that zero is the empty text and 0.5 is ".5".
std::string FormatOptionalDigits(double value, int decimals);

}  // namespace Quimbel
