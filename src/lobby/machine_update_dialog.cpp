/*
 * Offers the player a dialog whose button opens the store listing when a bridge was passed and the
 * platform string is exactly "android" or "ios".
 */
#include "lobby/machine_update_dialog.h"

#include "core/config/app_config.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/system/update_dialogs.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {

void ShowMachineUpdateDialog(ISystemBridge* system) {
    // The action keeps the bridge as a bare pointer until the tap, so it must outlive the dialog.
    MakeDialog<GenericDialogData>("Oh No!", "This Machine Is Available Only on the Latest app Version",
                                  "Update Now",
                                  [system] {
                                      const std::string_view os = AppConfig::OperationSystem;
                                      if (system && (os == "android" || os == "ios"))
                                          system->OpenAddress(StoreListingAddress());
                                  })
        ->Show();
}

}  // namespace Quimbel
