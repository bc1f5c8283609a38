#pragma once

#include "scenes/kit/kit.h"

namespace Quimbel {

class LobbyTopBar;

// The bar along the top of the lobby, the machines and the club. Where the player is decides whether
// it shows the profile picture or the home button.
LobbyTopBar& BuildTopBar(Object& screen);

}  // namespace Quimbel
