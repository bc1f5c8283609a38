#pragma once

namespace Quimbel {

class ISystemBridge;

// A machine whose content could not be had: the player is pointed to the store for a newer version.
void ShowMachineUpdateDialog(ISystemBridge* system);

}  // namespace Quimbel
