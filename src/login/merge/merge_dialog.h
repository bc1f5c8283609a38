#pragma once

#include "core/dialogs/base_dialog.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

class ApiService;
class IDeviceDataProvider;
class ISocialSdk;
class SessionModel;
struct AccessToken;

namespace Dialogs::MergeDialog {

// The offer to join a guest's account to a social-network account; the lobby queues it for a guest
// when the promotions ask for it.
class MergeDialogData : public BaseDialogData {
public:
    MergeDialogData() : BaseDialogData(DialogViewType::Merge, Quimbel::Priority::Normal, DialogType::UI) {}
};

// Signs in to the social network and asks the gateway to merge the device's guest into that account.
// The gateway's reply closes the dialog; a sign-in that yields no token
// takes the spinner away and leaves the offer open, to be tried again or closed. An SDK that does
// not finish starting within SdkStartSeconds ends in "Login Failed", as a refused merge does.
class MergeDialog final : public BaseDialog<MergeDialogData> {
public:
    // Set by the template's builder.
    Ref<Button> MergeButton, ExitButton;

    void Merge();

    static constexpr float SdkStartSeconds = 10;

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    void MergeOrSignIn();
    void SignedIn();
    void RequestMerge(const AccessToken& token);
    Routine GiveUpOnTheSdk();

    SessionModel* _sessionModel = nullptr;
    ApiService* m_apiService = nullptr;
    IDeviceDataProvider* m_deviceDataProvider = nullptr;
    ISocialSdk* _sdk = nullptr;
    // Between a press and its answer, so that a second press asks nothing twice.
    bool _merging = false;
    bool _waitingForSdk = false;
};

}  // namespace Dialogs::MergeDialog
}  // namespace Quimbel
