#include "core/dialogs/system/kicked_dialog.h"

#include "core/bus/events_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/system/dialog_sounds.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

// Only its reload reconnects after a kick, so it outlives a logout as the connection's other notices do.
KickedDialogData::KickedDialogData()
    : BaseDialogData(DialogViewType::Kicked, Quimbel::Priority::Normal, DialogType::UI) {
    OutlivesLogout = true;
}

void KickedDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _sessionModel = injector.TryGet<SessionModel>();
    _server = injector.TryGet<IKickedDialogServer>();
}

void KickedDialog::Start() {
    // One dialog shows at a time, so while this one shows the flag is its own.
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = true;
    DialogManager::Instance().DialogDoneLoading();
    SendClientLog("Kick_Dialog_Imppression");
}

void KickedDialog::Reload() {
    PlayGenericClick();
    if (_sessionModel) _sessionModel->UserKicked = false;
    SendClientLog("Kick_Dialog_Reload");
    Dismiss();
    if (_server) _server->ReconnectUnlessConnected();
}

void KickedDialog::OnDestroy() {
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = false;
    BaseDialog::OnDestroy();
}

void KickedDialog::SendClientLog(std::string_view message) {
    if (_server) _server->SendClientLog(message);
}

}  // namespace Quimbel
