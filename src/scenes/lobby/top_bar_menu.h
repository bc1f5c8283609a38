#pragma once

#include "scenes/kit/kit.h"

namespace Quimbel {

class LobbyTopBar;

// The settings menu under the top bar's gear, with the tint that closes it.
void BuildTopBarMenu(Object& screen, LobbyTopBar& top);

}  // namespace Quimbel
