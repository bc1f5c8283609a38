/*
 * Connects a dialog to the manager that closes it and, through the event bus, to the machine's
 * spinning. Without a model from Inject, the dialog counts as outside a machine.
 */
#include "core/dialogs/base_dialog.h"

#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

// Closes whichever dialog the manager holds as current, without checking that it is this one.
void BaseDialog<BaseDialogData>::Dismiss() {
    DialogManager::Instance().DismissCurretDialog();
}

void BaseDialog<BaseDialogData>::Inject(Injector& injector) {
    _screensAndDialogsModel = injector.TryGet<ScreensAndDialogsModel>();
}

void BaseDialog<BaseDialogData>::StopSpin(bool keepAutoSpin) {
    EventsManager::Instance().Publish<bool>(NotificationNames::StopSpin, keepAutoSpin);
}

void BaseDialog<BaseDialogData>::ContinueAutoSpin() {
    if (_screensAndDialogsModel && _screensAndDialogsModel->IsInMachine) {
        EventsManager::Instance().Publish<bool>(NotificationNames::ContinueAutoSpin, false);
    }
}

}  // namespace Quimbel
