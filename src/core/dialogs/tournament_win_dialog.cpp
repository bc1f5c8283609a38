/*
 * Plays the win sound, stops a spin when in a machine, and fills the payout's labels and crowns
 * from the request. The button closes the dialog.
 */
#include "core/dialogs/tournament_win_dialog.h"

#include <string>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/screens_and_dialogs_model.h"

namespace Quimbel {

void TournamentWinDialog::Start() {
    EventsManager::Instance().Publish("SoundManager/PlayAudio",
                                      AudioRequestPayload(1, WinSound, AudioType::SoundFX));
    DialogManager::Instance().DialogDoneLoading();
    if (_screensAndDialogsModel && _screensAndDialogsModel->IsInMachine) StopSpin(false);
    if (PositiveButton) PositiveButton->OnClick.Add(*this, &TournamentWinDialog::Collect);
    const TournamentWinDialogData* data = Data();
    // The button is bound by now, so a dialog without a request can still be closed.
    if (!data) return;
    if (WonAmount) WonAmount->SetText(data->WonAmount);
    if (Rank) Rank->SetText(std::to_string(data->Rank));
    for (std::size_t i = 0; i < Crowns.size(); ++i) {
        // With Crowns at 2, indexes 0 and 1 are shown and the rest hidden. The signed comparison
        // makes a negative count hide them all.
        if (Crowns[i]) Crowns[i]->SetActive(static_cast<std::int64_t>(i) < data->Crowns);
    }
}

void TournamentWinDialog::Collect() {
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
    Dismiss();
}

}  // namespace Quimbel
