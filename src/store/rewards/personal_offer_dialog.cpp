/*
 * Shows a coin offer whose content stays hidden until its picture has loaded, then passes the
 * player's claim through the event bus. Start subscribes to the typed reply, fills the texts and
 * requests the image, whose callback either reveals the content or puts an error notice in its
 * place. A click publishes the offer's id once; the reply event then starts the coin effect and a
 * timed exit, or dismisses the dialog and explains.
 */
#include "store/rewards/personal_offer_dialog.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/helpers/number_format.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/pictures/image_loader.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {
namespace {

Routine LeaveAfter(float seconds, Ref<PersonalOfferDialog> dialog) {
    co_await Seconds{seconds};
    if (dialog) dialog->Leave();
}

}  // namespace

void PersonalOfferDialog::Awake() {
    BaseDialog::Awake();
    // OnPicture is the only place that shows the container again, and only after a successful
    // load.
    if (Container) Container->SetActive(false);
}

void PersonalOfferDialog::Start() {
    subscribeToEvent<Api::CollectPersonalOfferResponse>(
        [this](const Api::CollectPersonalOfferResponse& reply) { onCollectResponse(reply); });
    if (const PersonalOfferDialogData* data = Data()) {
        if (TitleText) TitleText->SetText(data->TitleText);
        if (ContentText) ContentText->SetText(data->ContentText);
        // The format groups thousands and drops decimals: 1500000 reads 1,500,000.
        if (CoinsText) CoinsText->SetText(NumberFormat::Format(data->CoinsText.ToDouble(), "#,##0"));
    }
    // Reported before the picture is requested, so a slow download does not hold up the dialog;
    // OnPicture reports again on success.
    DialogManager::Instance().DialogDoneLoading();
    // Without an address of its own the offer has no picture to wait for: its content stays hidden
    // and the back key takes it away.
    if (!Data() || Data()->AssetUrl.empty()) return;
    // The load can outlast the dialog, hence a Weak binding and not a bare this.
    ImageLoader::Instance().LoadImage(Data()->AssetUrl, DynamicImage,
                                      Weak(*this, &PersonalOfferDialog::OnPicture));
}

void PersonalOfferDialog::OnPicture(bool loaded) {
    if (loaded) {
        if (Container) Container->SetActive(true);
        DialogManager::Instance().DialogDoneLoading();
        return;
    }
    MakeDialog<GenericDialogData>("ERROR", "Could not download campaign image", "CLOSE")->Show();
    EventsManager::Instance().Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "personal offer error",
                    "Could not download campaign image"));
    LogHelper::Log("The personal offer's picture did not arrive: " + Data()->AssetUrl);
    // The notice has been shown by now, so this dialog is dismissed only if the manager still
    // names it as the current one.
    if (DialogManager::Instance().CurrentDialog() == this) Dismiss();
}

void PersonalOfferDialog::OnCollectClick() {
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
    if (_collecting || !Data()) return;
    // Set ahead of the publish and never cleared: both reply paths end in Dismiss, so one claim
    // per dialog is enough.
    _collecting = true;
    if (CollectButton) CollectButton->SetInteractable(false);
    if (ButtonText) ButtonText->SetText("PROCESSING...");
    EventsManager::Instance().Publish(NotificationNames::CollectPersonalOfferRequest, Data()->OfferId);
}

// A reply that carries a message, even an empty one, is a refusal.
void PersonalOfferDialog::onCollectResponse(const Api::CollectPersonalOfferResponse& reply) {
    if (!reply.Message) {
        if (CoinParticle) CoinParticle->SetActive(true);
        StartRoutine(LeaveAfter(3, *this));
        return;
    }
    // An empty message is replaced, so the notice never has a blank body.
    const std::string text = reply.Message->empty() ? "Error occurred." : *reply.Message;
    Dismiss();
    auto notice = MakeDialog<GenericDialogData>("GENERAL ERROR", text, "OK", [] {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    });
    EventsManager::Instance().Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "personal offer collect error", text));
    notice->Show();
}

}  // namespace Quimbel
