#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/offers/special_offer_dialog_data.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "records/api/reward_records.h"
#include "server/api/server_request.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class Purchaser;
class SessionModel;
struct PurchaseFailedModel;
struct PurchaseResponsePayload;

// The base of the campaign offer dialogs: it places the campaign's picture, registers the packages'
// products with the dialog's purchaser, and handles the store's failures. A dialog without its
// picture shows its placeholder rather than waiting for one that will not come.
template <class T>
class SpecialOfferBaseDialog : public BaseDialog<T> {
public:
    Ref<Image> DynamicImage;  // set by the template's builder
    Ref<Object> Emblem;       // the template's own art, which the campaign's picture replaces

    void Leave() { this->Dismiss(); }

protected:
    void Inject(Injector& injector) override;
    void Start() override;

    virtual void OnPurchase() {}
    virtual void onPurchaseResponse(const PurchaseResponsePayload&) {}
    virtual void onCollectResponse(const Api::CollectCampaignBonusResponse&) {}
    virtual void Init() {}

    // The campaign of the request; its packages, none when it has none.
    const Api::CampaignData& Campaign() const { return this->Data()->SpecialOfferData; }
    const std::vector<Api::StorePackage>& Packages() const;
    // The price as the offers show it: in dollars, as stored.
    static std::string PriceFormat(const Decimal& price);
    static std::string CoinsFormat(const Decimal& coins);
    // Stops the buys and leaves, for a campaign that lacks what the dialog must show.
    void CloseForMissingData(const std::string& what);
    void LeaveLater(float seconds);
    // The blitz and triple offers' buy of package `index`, under the id the set-up registered for it,
    // with "PROCESSING..." on `buttonText`.
    void BuyPackage(std::size_t index, const Ref<Label>& buttonText);
    // Their purchase's end: `particles` and the offer gone 3 seconds later, or the failure's notice and
    // the offer gone at once.
    void EndPackagePurchase(const PurchaseResponsePayload& payload, const Ref<Object>& particles);

    EventsManager* _eventsManager = nullptr;
    SessionModel* _sessionModel = nullptr;
    ApiService* _apiService = nullptr;
    Purchaser* purchaser = nullptr;
    std::optional<std::vector<std::string>> packageNames;

    // The client-log record of a step: "message" is kept as it is, every other key carries the
    // dialog's prefix; each entry also goes to the device log.
    static void AddLog(Networking::ParameterMap& dictionary, const std::string& key, std::string value);
    void SendLogz(Networking::ParameterMap& dictionary);
    static std::string RemoveSpaces(std::string text);

private:
    void OnPurchaserSetup(const PurchaseFailedModel& model);
    void SetUpPurchaser();
};

extern template class SpecialOfferBaseDialog<SpecialOfferBaseDialogData>;

}  // namespace Quimbel
