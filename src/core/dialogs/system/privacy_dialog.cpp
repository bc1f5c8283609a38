/*
 * Accepting runs the callback carried by the request and then dismisses the dialog, while exit
 * dismisses it alone. The two link handlers open configured addresses through the bridge taken
 * from the injector and do not dismiss the dialog. Start only reports that loading is done.
 */
#include "core/dialogs/system/privacy_dialog.h"

#include "core/config/app_config.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/system/dialog_sounds.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {

PrivacyDialogData::PrivacyDialogData(Action positiveClickCallback)
    : BaseDialogData(DialogViewType::Privacy, Quimbel::Priority::Normal, DialogType::UI),
      _positiveClickCallback(std::move(positiveClickCallback)) {}

void PrivacyDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _system = injector.TryGet<ISystemBridge>();
}

void PrivacyDialog::Start() {
    DialogManager::Instance().DialogDoneLoading();
}

void PrivacyDialog::onPositiveButtonClick() {
    log("onPositiveButtonClick");
    PlayGenericClick();
    // Calling an empty std::function throws, so the request and its callback are both tested;
    // without them a click just closes the dialog.
    if (const PrivacyDialogData* data = Data(); data && data->PositiveClickCallback())
        data->PositiveClickCallback()();
    Dismiss();
}

void PrivacyDialog::onExitButtonClick() {
    log("onExitButtonClick");
    Dismiss();
}

void PrivacyDialog::PrivacyPolicyButtonClick() {
    if (_system) _system->OpenAddress(AppConfig::PrivacyPolicyUrl);
}

void PrivacyDialog::TermsOfUseButtonClick() {
    if (_system) _system->OpenAddress(AppConfig::TermsUrl);
}

}  // namespace Quimbel
