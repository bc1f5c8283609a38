/*
 * Throws the logic_error for following a Ref that reads as none.
 */
#include "platform/engine/base/ref.h"

#include <stdexcept>

namespace Quimbel {

void ThrowMissingReference() {
    throw std::logic_error("A reference was followed that is not set or whose target was destroyed");
}

}  // namespace Quimbel
