#pragma once

#include <vector>

#include "scenes/kit/kit.h"

namespace Quimbel {

class LobbyMachineIcon;
class LobbyElminiationMachineIcon;
struct LobbyIconArt;

// The lobby screen: top bar, promo box, the grid of machines, the feature buttons and the preloader.
void BuildLobbyScene(Object& root);
// One machine's icon in the grid, before the lobby gives it its machine.
LobbyMachineIcon& BuildMachineIcon(Object& container);
// The icon of a machine with an elimination contest.
LobbyElminiationMachineIcon& BuildEliminationIcon(Object& container);
// The pictures of the machines the lobby knows, by client name.
std::vector<LobbyIconArt> MachineIconArt();
// The veil over a screen while a machine loads: it blocks touches and fills with the download.
Object& BuildMachinePreloader(Object& root);

}  // namespace Quimbel
