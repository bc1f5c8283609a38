/*
 * Offers to join the device's account to a social-network account and sends the request. Merge
 * gets the SDK started, MergeOrSignIn uses a token at hand or asks for a sign-in, and RequestMerge
 * passes the user id and the device id to the API. Two flags keep the asynchronous steps apart:
 * _merging turns away further presses during an attempt, and _waitingForSdk lets either the SDK's
 * start or the timeout act, but not both.
 */
#include "login/merge/merge_dialog.h"

#include <utility>

#include "core/bus/events_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/device/device_data_provider.h"
#include "platform/services/social/social_sdk.h"
#include "server/api/api_service.h"

namespace Quimbel::Dialogs::MergeDialog {
namespace {

constexpr int SocialNetworkProvider = 1;

}  // namespace

void MergeDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _sessionModel = &injector.Get<SessionModel>();
    m_apiService = &injector.Get<ApiService>();
    m_deviceDataProvider = &injector.Get<IDeviceDataProvider>();
    _sdk = &injector.Get<ISocialSdk>();
}

// The offer is made once per promotions reply that asks for it.
void MergeDialog::Start() {
    _sessionModel->ShowMergeOffer = false;
    if (MergeButton) MergeButton->OnClick.Add(*this, [this] { Merge(); });
    if (ExitButton) {
        ExitButton->OnClick.Add(*this, [this] {
            EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
            Dismiss();
        });
    }
    DialogManager::Instance().DialogDoneLoading();
    m_apiService->SendLogzIO({{"message", "Merge_Dialog_Imppression"}});
}

// The sign-in is asked for only once the SDK has finished starting: before that it has no session
// to sign in to.
void MergeDialog::Merge() {
    if (_merging) return;
    _merging = true;
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
    DialogManager::Instance().ShowLoading();
    if (_sdk->IsInitialized()) {
        _sdk->ActivateApp();
        MergeOrSignIn();
        return;
    }
    // Raised before Init, because a callback that came at once would otherwise find it false and
    // drop the merge.
    _waitingForSdk = true;
    StartRoutine(GiveUpOnTheSdk());
    _sdk->Init(Weak(*this, [this] {
        // The exchange reads and clears the flag in one step, so the first to arrive gets true and
        // the other false. An SDK that answers after the timeout therefore does nothing here.
        if (!std::exchange(_waitingForSdk, false)) return;
        _sdk->ActivateApp();
        MergeOrSignIn();
    }));
}

// Real time, since the wait is for the outside world, and a paused game must not hold the spinner.
Routine MergeDialog::GiveUpOnTheSdk() {
    co_await RealSeconds{SdkStartSeconds};
    // The SDK answered in time and has cleared the flag, so the timeout has nothing to give up.
    if (!std::exchange(_waitingForSdk, false)) co_return;
    LogHelper::Log("MergeDialog: the social network did not start; the merge is given up");
    DialogManager::Instance().HideLoading();
    Dismiss();
    MakeDialog<GenericDialogData>("Login Failed", "Login to facebook failed.", "Close")->Show();
}

void MergeDialog::MergeOrSignIn() {
    // A token left from an earlier sign-in spares the player the sign-in window.
    if (const auto token = _sdk->CurrentAccessToken()) {
        RequestMerge(*token);
        return;
    }
    // The result is ignored on purpose: SignedIn looks for a token instead, so a cancelled and a
    // failed sign-in are treated alike.
    _sdk->LogInWithReadPermissions({"public_profile"},
                                   Weak(*this, [this](const SocialLoginResult&) { SignedIn(); }));
}

void MergeDialog::SignedIn() {
    if (const auto token = _sdk->CurrentAccessToken()) {
        RequestMerge(*token);
        return;
    }
    LogHelper::Log("MergeDialog: the sign-in gave no token; the offer stays open");
    // Lets the button work again after a sign-in without a token, where the timeout closes the
    // dialog instead.
    _merging = false;
    DialogManager::Instance().HideLoading();
}

void MergeDialog::RequestMerge(const AccessToken& token) {
    m_apiService->MergeAccounts(token.UserId, m_deviceDataProvider->GetDeviceID(), SocialNetworkProvider);
}

}  // namespace Quimbel::Dialogs::MergeDialog
