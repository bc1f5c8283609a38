#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "records/api/store_records.h"
#include "store/coin_store/store_line.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class PromotionsModel;
class Purchaser;
class SessionModel;
struct PurchaseFailedModel;
struct PurchaseResponsePayload;

// What both coin stores are made of: their package lines, the services they ask, the store reply in
// use, the purchaser on the dialog with the product ids it was given, and the way out, which every
// third time offers the campaigns the store reply marks for its close.
class CoinStoreBaseDialog : public BaseDialog<CoinStoreDialogData> {
public:
    std::vector<Ref<StoreLine>> lines;  // set by the template's builder, in package order

    void Dismiss() override;
    // The back key takes the store away without its close's offers and without counting it.
    void Back() override { BaseDialog::Dismiss(); }

    // The product ids registered, one per package.
    const std::vector<std::string>& ProductIds() const { return _productIds; }
    bool PurchaseInProgress = false;

protected:
    void Inject(Injector& injector) override;
    // The start that both stores share: a spin inside a machine stops, the store shows without its
    // entry animation once it is ready, hears its purchaser's set-up and results, and finds the
    // purchaser on its own object.
    void StartStore();
    // Fetches the pictures of the reply's close-store offers and puts each on its offer as it arrives,
    // while the store lives: an offer is queued only once its picture is there.
    void FetchOfferPictures();
    bool IsCurrent() const;

    virtual void OnPurchaserSetup(const PurchaseFailedModel& model) = 0;
    virtual void onPurchaseResponse(const PurchaseResponsePayload& payload) = 0;

    SessionModel* _sessionModel = nullptr;
    PromotionsModel* _promotionsModel = nullptr;
    ApiService* _apiService = nullptr;
    EventsManager* _eventsManager = nullptr;
    Purchaser* purchaser = nullptr;
    std::optional<Api::StoreResposne> storeData;
    std::vector<std::string> _productIds;
};

// Queues the offers that a store reply marks for its close and whose pictures have arrived.
void QueueCloseStoreOffers(const Api::StoreResposne& store);

// What both coin stores report of a purchase's verification: the attribution of a success, or the
// failure's notice (with a new store to try again) and its reports.
void ReportPurchaseResponse(const PurchaseResponsePayload& payload, Purchaser* purchaser,
                            EventsManager& events);

// Fills one line per package, as many as the template has, hiding the others; `vip` names the
// points under their number. The product ids, by `productId`, of the packages shown.
std::vector<std::string> FillStoreLines(const std::vector<Ref<StoreLine>>& lines,
                                        const std::vector<Api::StorePackage>& packages, std::string_view vip,
                                        std::string (*productId)(const Decimal&));

}  // namespace Quimbel
