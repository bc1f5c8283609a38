/*
 * Plays a win dialog from its opening count to its timed close. The shared start reads the amount,
 * starts the counter and sound, lets the concrete dialog add its extras, and then starts the
 * closing timer. The free-spin summary puts its closing step in front of the dismissal.
 */
#include "slots/dialogs/win_dialogs.h"

#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

template <class T>
void WinDialog<T>::Start() {
    const T* data = this->Data();
    if (!data) this->logError("The dialog's request is of another kind");
    // The count runs in single precision, as the counter shows it.
    const double target = data ? static_cast<float>(data->WonAmount) : 0.0;
    if (WonText) WonText->AnimateTo(0, target, true, CountSeconds(), "$#,##0", 0, false);
    if (CountSound) {
        EventsManager::Instance().Publish("SoundManager/PlayAudio",
                                          AudioRequestPayload(1, CountSound, AudioType::SoundFX));
    }
    if (data) ShowExtras(*data);
    DialogManager::Instance().DialogDoneLoading();
    this->StartRoutine(CloseLater(ShownSeconds()));
}

template <class T>
Routine WinDialog<T>::CloseLater(float seconds) {
    co_await Seconds{seconds};
    Close();
}

// The template's bodies live in this source file, so another data type needs its own line here to
// link.
template class WinDialog<BigWinDialogData>;
template class WinDialog<JackpotDialogData>;
template class WinDialog<FreeSpinSummaryDialogData>;

void BigWinDialog::ShowExtras(const BigWinDialogData& data) {
    if (Background && data.BackgroundImage) Background->Picture = data.BackgroundImage;
}

void FreeSpinSummaryDialog::ShowExtras(const FreeSpinSummaryDialogData& data) {
    if (SpinText) SpinText->SetText(std::to_string(data.FreeSpinsPlayed));
    // Without a picture of the machine's own the template's stays.
    if (Background && data.BackgroundImage) Background->Picture = data.BackgroundImage;
}

void FreeSpinSummaryDialog::Close() {
    RunClosingStep();
    Dismiss();
}

void FreeSpinSummaryDialog::OnDestroy() {
    // Covers a dialog destroyed without passing through Close; after Close the flag makes this a
    // no-op.
    RunClosingStep();
    WinDialog::OnDestroy();
}

void FreeSpinSummaryDialog::RunClosingStep() {
    if (_closingStepDone) return;
    // Set before the callback runs, so a callback that leads back here cannot run the step twice.
    _closingStepDone = true;
    if (const auto* data = Data(); data && data->Callback) data->Callback();
    ContinueAutoSpin();
}

}  // namespace Quimbel
