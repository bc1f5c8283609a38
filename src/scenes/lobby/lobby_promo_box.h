#pragma once

#include "scenes/kit/kit.h"

namespace Quimbel {

class LobbyScreen;

// The banner column at the left of the lobby.
void BuildLobbyPromoBox(Object& screen, LobbyScreen& lobby);

}  // namespace Quimbel
