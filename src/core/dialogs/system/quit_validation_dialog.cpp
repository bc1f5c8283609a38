/*
 * Fills the labels from the request, binds the three buttons and reports that loading is done. The
 * positive button dismisses the dialog and then asks the system bridge to quit; cancel and exit
 * only dismiss it.
 */
#include "core/dialogs/system/quit_validation_dialog.h"

#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/system/dialog_sounds.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {

void QuitValidationDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _system = injector.TryGet<ISystemBridge>();
}

void QuitValidationDialog::Start() {
    // Without a request the labels keep the text they already have, but the buttons are still
    // bound below, so the dialog can be closed.
    if (const QuitValidationDialogData* data = Data()) {
        if (TitleText) TitleText->SetText(data->TitleText());
        if (ContentText) ContentText->SetText(data->ContentText());
        if (PositiveButtonText) PositiveButtonText->SetText(data->PositiveButtonText());
        if (NegativeButtonText) NegativeButtonText->SetText(data->NegativeButtonText());
    }
    if (PositiveButton) PositiveButton->OnClick.Add(*this, &QuitValidationDialog::onPositiveButtonClick);
    if (CancelButton) CancelButton->OnClick.Add(*this, &QuitValidationDialog::onCancelButtonClick);
    if (ExitButton) ExitButton->OnClick.Add(*this, &QuitValidationDialog::onExitButtonClick);
    DialogManager::Instance().DialogDoneLoading();
}

void QuitValidationDialog::onPositiveButtonClick() {
    PlayGenericClick();
    Dismiss();
    // Without a bridge the app keeps running and the dialog is already closed.
    if (_system) _system->Quit();
}

void QuitValidationDialog::onCancelButtonClick() {
    PlayGenericClick();
    Dismiss();
}

void QuitValidationDialog::onExitButtonClick() {
    Dismiss();
}

}  // namespace Quimbel
