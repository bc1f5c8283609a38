#pragma once

#include "scenes/kit/kit.h"

namespace Quimbel {

class LobbyScreen;

// The feature bar along the bottom: the wheels, what's hot, the hourly bonus, the TV room, the club.
void BuildLobbyBottomBar(Object& screen, LobbyScreen& lobby);

}  // namespace Quimbel
