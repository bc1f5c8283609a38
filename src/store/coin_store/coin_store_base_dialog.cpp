/*
 * Gives the coin stores their common course: subscribing to purchase events, loading the pictures
 * of the offers made on closing, queueing those offers, reporting purchase results and filling the
 * price lines. StartStore relies on the services taken in Inject, and its subscriptions last until
 * Dismiss. Offers are queued only with their pictures loaded, so FetchOfferPictures has to run
 * well before the store closes. The free functions take all they need as arguments and can serve a
 * store without this base class.
 */
#include "store/coin_store/coin_store_base_dialog.h"

#include <fmt/format.h>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/campaigns/campaigns_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/offers/special_offer_dialog_data.h"
#include "core/helpers/log_helper.h"
#include "core/helpers/number_format.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"
#include "store/purchase/purchase_models.h"
#include "store/purchase/purchaser.h"

// What the current and the older coin store share.
namespace Quimbel {

void CoinStoreBaseDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _sessionModel = &injector.Get<SessionModel>();
    _promotionsModel = &injector.Get<PromotionsModel>();
    _apiService = &injector.Get<ApiService>();
    _eventsManager = &injector.Get<EventsManager>();
}

// Inside a machine the spin is stopped first. The purchaser is looked up on the dialog's own
// object and may be missing, which ReportPurchaseResponse allows for.
void CoinStoreBaseDialog::StartStore() {
    if (_screensAndDialogsModel && _screensAndDialogsModel->IsInMachine) StopSpin(false);
    AnimateOnEntry = false;
    subscribeToEvent<PurchaseFailedModel>([this](const PurchaseFailedModel& m) { OnPurchaserSetup(m); },
                                          Purchaser::SetupEvent);
    subscribeToEvent<PurchaseResponsePayload>(
        [this](const PurchaseResponsePayload& p) { onPurchaseResponse(p); });
    purchaser = GetObject().Get<Purchaser>();
}

// Call it only once storeData and its CloseStoreOffers are set, because both are dereferenced
// straight away. The callback checks them again, as the store's data may have gone by the time a
// picture arrives, and it finds the offer by campaign id rather than by a kept reference.
void CoinStoreBaseDialog::FetchOfferPictures() {
    CampaignsManager::Instance().InitializeCampaigns(
        *storeData->CloseStoreOffers, Weak(*this, [this](const Api::CampaignData& done) {
            if (!storeData || !storeData->CloseStoreOffers) return;
            for (Api::CampaignData& offer : *storeData->CloseStoreOffers)
                if (offer.CampaginID == done.CampaginID) offer.ImageTexture = done.ImageTexture;
        }));
}

bool CoinStoreBaseDialog::IsCurrent() const {
    return DialogManager::Instance().CurrentDialog() == this;
}

// Every third close through the store's own way out offers the campaigns of the close; both stores
// count on the one counter.
void CoinStoreBaseDialog::Dismiss() {
    unsubscribeFromAllEvents();
    // Tested before the counter goes up: at 0, 3 and 6 the offers are queued, at 1 and 2 they are
    // not.
    if (_sessionModel->closeShopCounter % 3 == 0 && storeData) QueueCloseStoreOffers(*storeData);
    // Counts even when another dialog is the current one, in which case the base class's Dismiss
    // is left out.
    ++_sessionModel->closeShopCounter;
    if (IsCurrent()) BaseDialog::Dismiss();
}

// Each offer that passes gets a dialog of its own, in the list's order; one that is skipped does
// not stop those after it.
void QueueCloseStoreOffers(const Api::StoreResposne& store) {
    if (!store.CloseStoreOffers) return;
    for (const Api::CampaignData& offer : *store.CloseStoreOffers) {
        // This check comes before the trigger's, so an offer meant for another occasion is logged
        // as well when it has no picture.
        if (!offer.ImageTexture) {
            LogHelper::Log("MISSING CloseStoreOffers IMAGE TEXTURE !");
            continue;
        }
        // An offer without a trigger is passed over silently, like one with a different trigger.
        if (!offer.Trigger || offer.Trigger->Name != Api::CampaignTrigger::closeStore) continue;
        switch (offer.Type) {
            case Api::CampaignType::OnePackageOffer:
                MakeDialog<SpecialOfferBaseDialogData>(offer, DialogViewType::SpecialOfferSingle, false)
                    ->Show();
                break;
            case Api::CampaignType::Blitz: MakeDialog<SpecialOfferBlitzDialogData>(offer)->Show(); break;
            case Api::CampaignType::Triple: MakeDialog<SpecialOfferTripleDialogData>(offer)->Show(); break;
            // A type with no dialog here is logged and skipped; a new campaign type needs its own
            // case above to be shown on closing.
            default:
                LogHelper::Log(fmt::format("ERROR: Special offer type unrecognized: {} in campaign: {}",
                                           EnumName(offer.Type), offer.Name.value_or("")));
        }
    }
}

// A success is logged and passed to the purchaser, if there is one, and the player sees nothing
// from here. A failure opens an error dialog, whose retry button opens the store anew, and sends
// two separate events, both with the price.
void ReportPurchaseResponse(const PurchaseResponsePayload& payload, Purchaser* purchaser,
                            EventsManager& events) {
    const std::string price = payload.PurchasePrice.ToString();
    if (payload.Success) {
        LogHelper::Log(
            fmt::format("onPurchaseResponse: payload.IsFirstDeposit = {}", payload.IsFirstDeposit));
        if (purchaser) purchaser->SendAppsflyerSuccessfulPurchase(price, payload.IsFirstDeposit);
        return;
    }
    MakeDialog<GenericDialogData>(
        "ERROR", "Your purchase has failed ", "RE-TRY", [] { MakeDialog<CoinStoreDialogData>()->Show(); },
        "CLOSE")
        ->Show();
    events.Publish(NotificationNames::SendAppsFlyerEvent, AppsFlyerVo("unity_purchase_error", price));
    events.Publish(NotificationNames::SendAnalytics,
                   AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "purchase has failed", price));
}

// The ids follow the lines that were filled, not the packages: with the second of three lines
// unset, ids[1] belongs to the third package. Packages beyond the last line get neither a line nor
// an id.
std::vector<std::string> FillStoreLines(const std::vector<Ref<StoreLine>>& lines,
                                        const std::vector<Api::StorePackage>& packages, std::string_view vip,
                                        std::string (*productId)(const Decimal&)) {
    std::vector<std::string> ids;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!lines[k]) continue;
        // Lines left over are hidden, and those in use are shown again, so the same lines can be
        // refilled with a longer list.
        lines[k]->GetObject().SetActive(k < packages.size());
        if (k >= packages.size()) continue;
        const Api::StorePackage& package = packages[k];
        // Entries 2 and 3 are not written and reach the line as empty strings.
        std::array<std::string, 5> texts;
        texts[0] = NumberFormat::Format(package.Coins.ToDouble(), "#,##0");
        texts[1] =
            "+<b>" + NumberFormat::Format(package.EarnedLoyaltyPoints, "0") + "</b>\n" + std::string(vip);
        texts[4] = NumberFormat::Format(package.Price.ToDouble(), "$#,##0.00");
        lines[k]->init(texts, false, package.FlameStatus);
        // The id is worked out from the price alone, so two packages at one price get the same id.
        ids.push_back(productId(package.Price));
    }
    return ids;
}

}  // namespace Quimbel
