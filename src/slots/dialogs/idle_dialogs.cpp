/*
 * Runs the prompt for an idle player and the offer to return to the machine afterwards.
 * StillPlayingDialog blocks exit while it waits for an answer; its timer and its lobby button
 * share one path, which opens WelcomeBackDialog with the machine's names. From there a reconnect
 * publishes those names again to load the machine.
 */
#include "slots/dialogs/idle_dialogs.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

void StillPlayingDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _eventsManager = injector.TryGet<EventsManager>();
    _slotMachineModel = injector.TryGet<SlotMachineModel>();
}

void StillPlayingDialog::Start() {
    if (_screensAndDialogsModel) {
        _screensAndDialogsModel->IsBlockedToExit = true;
        _blocking = true;
    }
    DialogManager::Instance().DialogDoneLoading();
    if (SpinButton) SpinButton->SetActive(true);
    const bool first = !Data() || Data()->Phase == 0;
    if (first) StartRoutine(EnterPhaseTwo());
    // Both routines start together, so a first prompt goes to the lobby after the two phase times
    // added up, with phaseTwo turning true in between. A later prompt waits for the last phase
    // only.
    StartRoutine(SendToLobby(first ? AppConfig::TimeToKeepSpinPhaseTwo + AppConfig::TimeToKeepSpinPhaseThree
                                   : AppConfig::TimeToKeepSpinPhaseThree));
}

Routine StillPlayingDialog::EnterPhaseTwo() {
    co_await Seconds{AppConfig::TimeToKeepSpinPhaseTwo};
    phaseTwo = true;
}

Routine StillPlayingDialog::SendToLobby(float seconds) {
    co_await Seconds{seconds};
    OnLobbyButtonClick();
}

void StillPlayingDialog::OnSpinNowButtonClick() {
    Release();
    if (_eventsManager) _eventsManager->Publish<bool>("SoundManager/PlayGenericClick", true);
    if (const auto* data = Data(); data && data->Callback) data->Callback();
    Dismiss();
}

void StillPlayingDialog::OnCloseButton() {
    // Once the second phase has begun, closing counts as leaving and CloseCallback is not called.
    if (phaseTwo) return OnLobbyButtonClick();
    Release();
    if (const auto* data = Data(); data && data->CloseCallback) data->CloseCallback();
    Dismiss();
}

void StillPlayingDialog::OnLobbyButtonClick() {
    // The names and the bus are taken into locals up front, so that nothing after the dismissal
    // needs this dialog's members.
    StartMachineModel machine;
    if (_slotMachineModel) {
        machine.ClientName = _slotMachineModel->MachineClientName;
        machine.ServerName = _slotMachineModel->MachineServerName;
    }
    Release();
    EventsManager& bus = _eventsManager ? *_eventsManager : EventsManager::Instance();
    bus.Publish<bool>("SoundManager/PlayGenericClick", true);
    DialogManager::Instance().DismissCurretDialog();
    bus.Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    MakeDialog<WelcomeBackDialogData>(std::move(machine))->Show();
}

// The back key stays with the prompt for exactly as long as it shows.
void StillPlayingDialog::Release() {
    // Several endings lead here, and OnDestroy calls it once more. _blocking lets only the first
    // call clear the shared flag, so a later one cannot undo a block set by something else.
    if (!_blocking) return;
    _blocking = false;
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = false;
}

void StillPlayingDialog::OnDestroy() {
    Release();
    BaseDialog::OnDestroy();
}

void WelcomeBackDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _eventsManager = injector.TryGet<EventsManager>();
}

void WelcomeBackDialog::Start() {
    DialogManager::Instance().DialogDoneLoading();
}

void WelcomeBackDialog::OnReconnectClick() {
    auto* data = Data();
    if (!data) return Dismiss();
    // Marked before publishing, so that the load request carries the flag. Without data there is
    // no machine to name, and the dialog just closes.
    data->MachineModel.isReconnect = true;
    EventsManager& bus = _eventsManager ? *_eventsManager : EventsManager::Instance();
    bus.Publish(NotificationNames::LoadMachine, data->MachineModel);
    Dismiss();
}

}  // namespace Quimbel
