/*
 * Hands out one shared, writable culture, so a switch affects later formatting; Localised replaces
 * every '.' in its copy.
 */
#include "core/helpers/number_culture.h"

#include "platform/engine/base/app_local.h"

namespace Quimbel {

NumberCulture& NumberCulture::Current() {
    return AppLocal<NumberCulture>();
}

std::string NumberCulture::Localised(std::string number) const {
    for (char& c : number)
        if (c == '.') c = DecimalPoint;
    return number;
}

}  // namespace Quimbel
