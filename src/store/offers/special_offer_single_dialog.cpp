/*
 * Shows a single offer and acts on its button, choosing the route from the campaign. Init sets up
 * the texts for a purchase or the free button for a link, and starts the countdown if there is a
 * timer. OnPurchase then buys a priced package, requests a free one, or follows the first link
 * when there are no packages. Replies end in Succeed, which stops the countdown and leaves after
 * three seconds, or in a dismissal with an error notice.
 */
#include <fmt/format.h>

#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/number_format.h"
#include "core/models/screens_and_dialogs_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/time/clock.h"
#include "platform/services/system/system_bridge.h"
#include "store/offers/special_offer_dialogs.h"
#include "store/purchase/purchaser.h"

namespace Quimbel {
namespace {

// Null when the campaign has no links; otherwise it points into the campaign's own list, so it
// must not be kept beyond it.
const Api::DeepLink* FirstLink(const Api::CampaignData& campaign) {
    return campaign.DeepLinks && !campaign.DeepLinks->empty() ? &campaign.DeepLinks->front() : nullptr;
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// For a component, the object it sits on is switched. A Ref<Object> takes the plain overload
// above, which is preferred to a template on an equal match.
template <class C>
void Show(const Ref<C>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

}  // namespace

void SpecialOfferSingleDialog::Init() {
    if (Data()->IsGemClubOffer) {
        _eventsManager->Publish("SoundManager/PlayAudio",
                                AudioRequestPayload(1, GemDealIntro, AudioType::SoundFX));
        if (!GemDealTracks.empty()) {
            const int pick = Chance().Range(0, static_cast<int>(GemDealTracks.size()));
            _eventsManager->Publish("SoundManager/PlayAudio",
                                    AudioRequestPayload(1, GemDealTracks[pick], AudioType::SoundFX));
        }
    }
    const std::string action = Campaign().ClickToAction.value_or("");
    if (action == "purchase") {
        if (Packages().empty()) return CloseForMissingData("package");
        const Api::StorePackage& p = Packages().front();
        if (CoinsText) CoinsText->SetText(CoinsFormat(p.Coins));
        Show(VipText, p.EarnedLoyaltyPoints > 0);
        if (VipText && p.EarnedLoyaltyPoints > 0)
            VipText->SetText("<b>+" + NumberFormat::Format(p.EarnedLoyaltyPoints, "#,##0") +
                             "</b>\nVIP Points");
        // A price of zero turns the same layout into a giveaway; OnPurchase makes the same
        // comparison, so the button does what its text says.
        const bool priced = p.Price > Decimal{};
        if (ButtonText) ButtonText->SetText(priced ? "BUY NOW" : "COLLECT");
        if (PriceText) PriceText->SetText(priced ? "FOR ONLY\n" + PriceFormat(p.Price) : "FOR\nFREE");
    }
    const Api::DeepLink* link = FirstLink(Campaign());
    const std::string type = link ? link->Type.value_or("") : "";
    if (action == "openLink" && (type == "feature_link" || type == "external_link")) {
        Show(FreeButton, true);
        if (FreeButtonText) FreeButtonText->SetText(type == "feature_link" ? "GET COINS" : "CLICK NOW");
        for (const auto* hidden : {&PriceText, &CoinsText, &VipText}) Show(*hidden, false);
        Show(PurchaseButton, false);
        Show(TextPlate, false);
        // With the texts gone, the template's art stands alone in the middle.
        if (Emblem) Emblem->Position.x = 0;
    }
    // Without a timer the clock is hidden and no countdown runs, so the offer does not close by
    // itself.
    Show(Clock, Campaign().Timer > 0);
    if (Campaign().Timer > 0) {
        timeToClose = Campaign().Timer;
        StartRoutine(CountDown());
    }
}

Routine SpecialOfferSingleDialog::CountDown() {
    // Each run takes a new number. Once StopCountDown has raised _countdown, mine no longer
    // matches and the loop ends at its next wake-up without dismissing.
    const int mine = ++_countdown;
    while (mine == _countdown) {
        if (timeToClose <= 0) {
            Dismiss();
            co_return;
        }
        // Counted down before it is shown: a timer of 90 reads 01:29 at once, and 00:00 stays for
        // one second before the dismissal.
        --timeToClose;
        if (ClockText)
            ClockText->SetText(fmt::format("{:02}:{:02}", timeToClose / 60 % 60, timeToClose % 60));
        co_await Seconds{1};
    }
}

void SpecialOfferSingleDialog::StopCountDown() {
    ++_countdown;
}

// A package is bought or collected once: both buttons go dead at the first tap. A web page may be
// opened again.
void SpecialOfferSingleDialog::OnPurchase() {
    if (_acted) return;
    _eventsManager->Publish<bool>("SoundManager/PlayGenericClick", true);
    if (PurchaseButton) PurchaseButton->SetInteractable(false);
    if (ButtonText) ButtonText->SetText("PROCESSING...");
    // Packages come before links: a campaign with both is bought or collected, and its link is not
    // followed.
    if (!Packages().empty()) {
        _acted = true;
        if (FreeButton) FreeButton->SetInteractable(false);
        const Api::StorePackage& p = Packages().front();
        if (p.Price > Decimal{}) {
            // A package on sale is only ever bought: without a store it is not handed out free.
            if (packageNames && purchaser)
                purchaser->BuyConsumable(packageNames->front(), p.PackageSignature.value_or(""), p.Price);
        } else {
            _eventsManager->Publish(NotificationNames::CollectCampaignBonusRequest,
                                    p.PackageSignature.value_or(""));
        }
        return;
    }
    const Api::DeepLink* link = FirstLink(Campaign());
    if (Campaign().ClickToAction != "openLink" || !link) return;
    if (link->Type == "feature_link") {
        _acted = true;
        Dismiss();
        MakeDialog<CoinStoreDialogData>()->Show();
    } else if (link->Type == "external_link" && link->Target) {
        Engine::Current().ProjectInjector().Get<ISystemBridge>().OpenAddress(*link->Target);
    }
}

void SpecialOfferSingleDialog::Succeed() {
    // Otherwise a countdown near its end could dismiss the offer before the three seconds are
    // over.
    StopCountDown();
    Show(CoinParticle, true);
    LeaveLater(3);
}

void SpecialOfferSingleDialog::onCollectResponse(const Api::CollectCampaignBonusResponse& reply) {
    // A reply without a Message counts as collected. For a failure the text is taken from
    // ErrorMessage, and "Error occurred." stands in when that is empty.
    if (!reply.Message || reply.Message->empty()) return Succeed();
    Dismiss();
    const std::string text =
        reply.ErrorMessage && !reply.ErrorMessage->empty() ? *reply.ErrorMessage : "Error occurred.";
    MakeDialog<GenericDialogData>("GENERAL ERROR", text, "OK", [] {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    })->Show();
}

void SpecialOfferSingleDialog::onPurchaseResponse(const PurchaseResponsePayload& payload) {
    // Stopped for both results; Succeed does it again, which is harmless because the number just
    // rises once more.
    StopCountDown();
    const std::string price = payload.PurchasePrice.ToString();
    if (payload.Success) {
        if (purchaser) purchaser->SendAppsflyerSuccessfulPurchase(price, payload.IsFirstDeposit);
        Succeed();
        return;
    }
    Dismiss();
    MakeDialog<GenericDialogData>("ERROR", "Your purchase has failed", "CLOSE")->Show();
    _eventsManager->Publish(NotificationNames::SendAppsFlyerEvent,
                            AppsFlyerVo("unity_purchase_error", price));
}

}  // namespace Quimbel
