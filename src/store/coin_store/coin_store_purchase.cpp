/*
 * Runs a coin store purchase from the tap to its result, and handles the reply to the request for
 * the store's data. PurchseLine sets PurchaseInProgress and the exit block, then hands the line's
 * registered id to the purchaser. The outcome comes back through onPurchaseResponse or a failed
 * OnPurchaserSetup, and both lift the flag and the block again. CloseStore refuses to run while
 * the flag is set. StoreResponseCommand works apart from the dialog: it puts the reply into
 * PromotionsModel and then announces it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"
#include "store/coin_store/coin_store_dialog.h"
#include "store/purchase/purchase_models.h"
#include "store/purchase/purchaser.h"

// The coin store's buys, their results, and its way out.
namespace Quimbel {

// A second tap while a buy runs is ignored, and the id bought is the one registered for the line.
void CoinStoreDialog::PurchseLine(int lineID) {
    if (PurchaseInProgress || !purchaser || !storeData || !storeData->Packages) return;
    if (lineID < 0 || lineID >= static_cast<int>(_productIds.size())) return;
    const Api::StorePackage& package = (*storeData->Packages)[lineID];
    _diagnostics.Begin("PurchseLine");
    // Set together with IsBlockedToExit below; the result handlers must clear both, or the store
    // could neither close nor take another buy.
    PurchaseInProgress = true;
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = true;
    _eventsManager->Publish<bool>("SoundManager/PlayGenericClick", true);
    DialogManager::Instance().ShowLoading();
    const std::string& id = _productIds[lineID];
    _diagnostics.Add("{0} PurchseLine - price of package", package.Price.ToString(), true);
    _diagnostics.Add("{0} PurchseLine - name of package BEFORE fix", id, true);
    // The normalised name goes into the record alone; the purchase below uses the id as it was
    // registered.
    _diagnostics.Add("{0} PurchseLine - name of package AFTER fix", FixProductName(id), true);
    purchaser->BuyConsumable(id, package.PackageSignature.value_or(""), package.Price);
    _diagnostics.Send(_apiService);
}

// The store's own copy of the purchaser's normalisation, with its record under the store's prefix.
std::string CoinStoreDialog::FixProductName(std::string name) {
    // A record of its own keeps this step out of _diagnostics, which PurchseLine is still filling
    // when it calls here.
    PurchaseDiagnostics record{"PurchaseIssueCoinStoreDialog"};
    record.Begin("FixProductName");
    record.Send(_apiService);
    // "coin_package_4,99" becomes "coin_package_4.99"; a name without commas comes back unchanged.
    std::replace(name.begin(), name.end(), ',', '.');
    return name;
}

// A successful set-up ends the loading state and changes nothing else. A cancelled one shows its
// notice and navigates back, while another failure dismisses the store and reports the reason to
// analytics.
void CoinStoreDialog::OnPurchaserSetup(const PurchaseFailedModel& model) {
    DialogManager::Instance().DialogDoneLoading();
    if (model.Success) return;
    PurchaseInProgress = false;
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = false;
    if (model.FailureReason == Store::PurchaseFailureReason::UserCancelled) {
        ShowPurchaseCancelled();
        _eventsManager->Publish(NotificationNames::GoBack, 0);
        return;
    }
    // Only the store goes: the screen beneath stays as it was.
    DismissIfCurrent();
    _eventsManager->Publish(NotificationNames::SendAnalytics,
                            AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "Purchase error occurred",
                                        EnumName(model.FailureReason)));
}

void CoinStoreDialog::onPurchaseResponse(const PurchaseResponsePayload& payload) {
    // Cleared first: CloseStore at the end returns at once while this flag is set, and the store
    // would stay open after its purchase.
    PurchaseInProgress = false;
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = false;
    DialogManager::Instance().HideLoading();
    ReportPurchaseResponse(payload, purchaser, *_eventsManager);
    CloseStore();
}

void CoinStoreDialog::CloseStore() {
    if (PurchaseInProgress) return;
    StopAllRoutines();
    // The countdown was stopped with the other routines, so its flag is reset here by hand.
    _countingDown = false;
    _eventsManager->Publish<bool>("SoundManager/PlayGenericClick", true);
    Dismiss();
}

StoreResponseCommand::StoreResponseCommand(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()), _promotionsModel(&injector.Get<PromotionsModel>()) {}

void StoreResponseCommand::Execute(std::string_view, const Payload& payload) {
    using Result = Api::BasePayload<Api::StoreResposne>;
    if (!payload.Is<Result>()) return;
    const Result r = payload.As<Result>();
    if (!r.Accepted()) {
        LogHelper::Log("GetStoreData error: " + r.Message.value_or(""));
        // Only the store that asked closes; a reply that comes after it leaves the screen alone.
        auto* store = dynamic_cast<CoinStoreDialog*>(DialogManager::Instance().CurrentDialog());
        if (store) {
            DialogManager::Instance().DialogDoneLoading();
            DialogManager::Instance().DismissCurretDialog();
        }
        // Sent for a refused reply whether or not a coin store was open to be dismissed. The
        // return after it leaves the earlier StoreResponse and StoreBonusData in place.
        _eventsManager->Publish(
            NotificationNames::SendAnalytics,
            AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                        std::string(AnalyticsConsts::ErrorGetStore), std::to_string(r.ResponseCode)));
        return;
    }
    _promotionsModel->StoreResponse = r.Content;
    _promotionsModel->StoreBonusData = r.Content->BonusData;
    // Published last, so that listeners find the new data already in the model.
    _eventsManager->Publish<bool>(NotificationNames::StoreDataReceived, true);
}

}  // namespace Quimbel
