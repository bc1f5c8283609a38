/*
 * Presents the coins of a smart link and leaves three seconds after they are collected.
 * SmartLinkDialog does this on the click alone. SmartLinkDialogNEW also shows the loyalty figures
 * and tier, logs the click and listens for the typed reply; click and accepted reply both end in
 * Celebrate, whose flag lets the effect and the timed exit happen once. A refused reply dismisses
 * the dialog and shows an error notice.
 */
#include "store/rewards/smart_link_dialogs.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/number_format.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"
#include "server/api/api_service.h"

namespace Quimbel {
namespace {

// Callers name the dialog type because it cannot be deduced from *this, which still has to be
// converted to a Ref. The type must offer Leave.
template <class Dialog>
Routine LeaveAfter(float seconds, Ref<Dialog> dialog) {
    co_await Seconds{seconds};
    if (dialog) dialog->Leave();
}

void Show(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Click() {
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
}

}  // namespace

void SmartLinkDialog::Start() {
    if (const SmartLinkDialogData* data = Data())
        Show(CoinsText, NumberFormat::Format(data->Data.CurrencyAmount.ToDouble(), "#,##0"));
    DialogManager::Instance().DialogDoneLoading();
}

void SmartLinkDialog::OnCollectClick() {
    // The button's own state is the guard: it is disabled below, so a second click on it ends
    // here.
    if (CollectButton && !CollectButton->Interactable()) return;
    Click();
    if (CollectButton) CollectButton->SetInteractable(false);
    if (CoinParticle) CoinParticle->SetActive(true);
    StartRoutine(LeaveAfter<SmartLinkDialog>(3, *this));
}

void SmartLinkDialogNEW::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    // The models and the API service may be null and are tested before use; the event bus is not.
    _sessionModel = injector.TryGet<SessionModel>();
    _eventsManager = &injector.Get<EventsManager>();
    _promotionsModel = injector.TryGet<PromotionsModel>();
    apiService = injector.TryGet<ApiService>();
}

void SmartLinkDialogNEW::Start() {
    subscribeToEvent<Api::CollectSmartLinkResponse>(
        [this](const Api::CollectSmartLinkResponse& reply) { onCollectResponse(reply); });
    if (const SmartLinkDialogData* data = Data()) {
        const Api::SmartLinkBonus& bonus = data->Data;
        // The unit is part of the format: 2500 reads "2,500 COINS".
        Show(CoinsText, NumberFormat::Format(bonus.CurrencyAmount.ToDouble(), "#,##0 COINS"));
        Show(PreBounsCoinsText, NumberFormat::Format(bonus.LoyaltyBonus.ToDouble(), "#,##0 Coins"));
        Show(MultiplyerText, std::to_string(bonus.LoyaltyMultiplier));
    }
    // A level beyond the medals keeps the template's medal and text.
    if (_promotionsModel && _promotionsModel->LoyaltyParams) {
        const auto level = static_cast<std::size_t>(_promotionsModel->LoyaltyParams->VipLevel);
        // The sign is tested on the original value, since a negative level turns into a huge
        // number in the cast. Both lists must reach the level, so medal and text change together:
        // with four medals and three names, level 3 changes neither.
        if (_promotionsModel->LoyaltyParams->VipLevel >= 0 && level < medals.size() &&
            level < medalNames.size()) {
            if (VipMedal) VipMedal->Picture = medals[level];
            Show(VipBonusText, medalNames[level] + "\n\rVIP Boost");
        }
    }
    DialogManager::Instance().DialogDoneLoading();
}

void SmartLinkDialogNEW::OnCollectClick() {
    // Tested here as well as in Celebrate, so that a late click neither plays the sound nor logs a
    // second claim.
    if (_collected) return;
    Click();
    if (apiService)
        apiService->SendLogzIO(
            {{"message", "BI Event - Click"}, {"entity_type", "bonus_claimed"}, {"item", "collect"}});
    Celebrate();
}

// A reply that carries a message, even an empty one, is a refusal.
void SmartLinkDialogNEW::onCollectResponse(const Api::CollectSmartLinkResponse& reply) {
    if (!reply.Message) {
        Celebrate();
        return;
    }
    // The same text, default included, goes to the notice and to analytics.
    const std::string text = reply.Message->empty() ? "Error occurred." : *reply.Message;
    Dismiss();
    auto notice = MakeDialog<GenericDialogData>("GENERAL ERROR", text, "OK", [] {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    });
    _eventsManager->Publish(NotificationNames::SendAnalytics,
                            AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "smart link error", text));
    notice->Show();
}

// The coins fly once, and the dialog goes three seconds later.
void SmartLinkDialogNEW::Celebrate() {
    // A reply that follows the click finds the flag set and does not start a second exit timer.
    if (_collected) return;
    _collected = true;
    if (CollectButton) CollectButton->SetInteractable(false);
    if (CoinParticle) CoinParticle->SetActive(true);
    StartRoutine(LeaveAfter<SmartLinkDialogNEW>(3, *this));
}

}  // namespace Quimbel
