#pragma once

#include "scenes/kit/kit.h"

namespace Quimbel {

class SoftUpdate;

// The lobby's banner for an optional update, hidden until its StartIntroAnim. Tapping it, or its
// button, opens the store.
SoftUpdate& BuildSoftUpdateBanner(Object& parent, const kit::Place& place);

}  // namespace Quimbel
