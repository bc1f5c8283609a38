/*
 * Carries a campaign offer from opening to its end, for the dialogs that derive from it. Start
 * checks the request, subscribes to the results, places the picture, registers the products and
 * then calls the derived Init. SetUpPurchaser builds packageNames in the order of Packages, so one
 * index serves both lists, and BuyPackage relies on that. Derived dialogs get purchase and collect
 * replies through their virtual handlers, while a failed set-up is dealt with here and closes the
 * offer.
 */
#include "store/offers/special_offer_base_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/campaigns/campaigns_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/helpers/number_culture.h"
#include "core/helpers/number_format.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/device/platform_identity.h"
#include "server/api/api_service.h"
#include "store/purchase/purchase_models.h"
#include "store/purchase/purchaser.h"

namespace Quimbel {

template <class T>
void SpecialOfferBaseDialog<T>::Inject(Injector& injector) {
    BaseDialog<T>::Inject(injector);
    _eventsManager = &injector.Get<EventsManager>();
    _sessionModel = &injector.Get<SessionModel>();
    _apiService = &injector.Get<ApiService>();
}

template <class T>
const std::vector<Api::StorePackage>& SpecialOfferBaseDialog<T>::Packages() const {
    // The shared empty list is static because a reference to it is returned and must outlive the
    // call.
    static const std::vector<Api::StorePackage> none;
    return Campaign().Packages ? *Campaign().Packages : none;
}

template <class T>
std::string SpecialOfferBaseDialog<T>::PriceFormat(const Decimal& price) {
    return NumberFormat::Format(price.ToDouble(), "$#,##0.##");
}

template <class T>
std::string SpecialOfferBaseDialog<T>::CoinsFormat(const Decimal& coins) {
    return NumberFormat::Format(coins.ToDouble(), "#,##0");
}

template <class T>
void SpecialOfferBaseDialog<T>::Start() {
    // Comes first because Campaign() and Packages() read through Data() and would dereference null
    // without a request.
    if (!this->Data()) return CloseForMissingData("its request");
    if (this->_screensAndDialogsModel && this->_screensAndDialogsModel->IsInMachine) this->StopSpin(false);
    this->template subscribeToEvent<Api::CollectCampaignBonusResponse>(
        [this](const Api::CollectCampaignBonusResponse& reply) { onCollectResponse(reply); });
    this->template subscribeToEvent<PurchaseResponsePayload>(
        [this](const PurchaseResponsePayload& payload) { onPurchaseResponse(payload); });
    // Subscribed before SetUpPurchaser runs below, so a set-up result that comes back at once
    // still finds its handler.
    this->template subscribeToEvent<PurchaseFailedModel>(
        [this](const PurchaseFailedModel& model) { OnPurchaserSetup(model); }, Purchaser::SetupEvent);
    purchaser = this->GetObject().template Get<Purchaser>();
    if (Campaign().ImageTexture) {
        if (Emblem) Emblem->SetActive(false);
        this->StartRoutine(CampaignsManager::SetImage(Campaign().ImageTexture, DynamicImage));
    } else {
        DialogManager::Instance().DialogDoneLoading();
    }
    // The first price decides for the whole offer: if it is zero, nothing is registered and
    // packageNames stays unset, which is how derived dialogs learn that there is no product to
    // buy.
    if (!Packages().empty() && Packages().front().Price != Decimal{}) SetUpPurchaser();
    // Runs last, since the derived dialogs read packageNames and may close the offer from here.
    Init();
}

template <class T>
void SpecialOfferBaseDialog<T>::SetUpPurchaser() {
    Networking::ParameterMap dictionary;
    AddLog(dictionary, "message", "SetUpPurchaser");
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < Packages().size(); ++i) {
        // Two decimals are fixed, so with a decimal point a price of 5 gives "coin_package_5.00",
        // or "5.00_coin_package_tarvo" on an iPhone. The separator follows the current culture.
        const std::string price = NumberCulture::Current().Localised(
            fmt::format("{:.2f}", static_cast<float>(Packages()[i].Price.ToDouble())));
        ids.push_back(Identity().IsIPhone() ? price + "_coin_package_tarvo" : "coin_package_" + price);
        // For the first package the key is "0_SetUpPurchaser:_product_name_", to which AddLog puts
        // the dialog's prefix; the index keeps the packages' entries from sharing one key.
        AddLog(dictionary, RemoveSpaces(fmt::format("{} SetUpPurchaser: product name ", i)), ids.back());
    }
    packageNames = ids;
    if (purchaser) purchaser->InitializePurchasing(_sessionModel->CmsId(), std::move(ids), _apiService);
    SendLogz(dictionary);
}

template <class T>
void SpecialOfferBaseDialog<T>::AddLog(Networking::ParameterMap& dictionary, const std::string& key,
                                       std::string value) {
    LogHelper::Log(fmt::format("{} {}", key, value));
    dictionary.Set(key == "message" ? key : "PurchaseIssueSpecialOfferBaseDialog" + key, std::move(value));
}

template <class T>
void SpecialOfferBaseDialog<T>::SendLogz(Networking::ParameterMap& dictionary) {
    if (!_apiService) {
        LogHelper::Error("SendLogz: apiService in null - ERROR");
    } else {
        _apiService->SendLogzIO(dictionary);
    }
    // Emptied whether or not it was sent, so a caller that goes on with the same map starts a
    // fresh record.
    dictionary = {};
}

template <class T>
std::string SpecialOfferBaseDialog<T>::RemoveSpaces(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text;
}

template <class T>
void SpecialOfferBaseDialog<T>::OnPurchaserSetup(const PurchaseFailedModel& model) {
    if (model.Success) return;
    if (model.FailureReason == Store::PurchaseFailureReason::UserCancelled) {
        ShowPurchaseCancelled();
    } else {
        // The callback captures nothing and asks for EventsManager::Instance(), because this
        // dialog is dismissed below and may be gone when OK is tapped.
        MakeDialog<GenericDialogData>("ERROR", "Purchase error occurred.", "OK", [] {
            EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
        })->Show();
        _eventsManager->Publish(NotificationNames::SendAnalytics,
                                AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "special offer error",
                                            EnumName(model.FailureReason)));
    }
    this->Dismiss();
}

template <class T>
void SpecialOfferBaseDialog<T>::CloseForMissingData(const std::string& what) {
    LogHelper::Log("The offer closes: the campaign has no " + what);
    DialogManager::Instance().DialogDoneLoading();
    this->Dismiss();
}

namespace {

// Both parameters are taken by value: the coroutine frame keeps its own copies, which are still
// there after the wait, when the caller's have gone.
Routine LeaveAfter(float seconds, std::function<void()> leave) {
    co_await Seconds{seconds};
    leave();
}

}  // namespace

template <class T>
void SpecialOfferBaseDialog<T>::LeaveLater(float seconds) {
    this->StartRoutine(LeaveAfter(seconds, [this] { Leave(); }));
}

// Makes no checks of its own: the caller must have made sure that purchaser and packageNames are
// set and that index is within Packages.
template <class T>
void SpecialOfferBaseDialog<T>::BuyPackage(std::size_t index, const Ref<Label>& buttonText) {
    _eventsManager->template Publish<bool>("SoundManager/PlayGenericClick", true);
    if (buttonText) buttonText->SetText("PROCESSING...");
    const Api::StorePackage& p = Packages()[index];
    purchaser->BuyConsumable((*packageNames)[index], p.PackageSignature.value_or(""), p.Price);
}

template <class T>
void SpecialOfferBaseDialog<T>::EndPackagePurchase(const PurchaseResponsePayload& payload,
                                                   const Ref<Object>& particles) {
    const std::string price = payload.PurchasePrice.ToString();
    if (payload.Success) {
        if (particles) particles->SetActive(true);
        if (purchaser) purchaser->SendAppsflyerSuccessfulPurchase(price, payload.IsFirstDeposit);
        LeaveLater(3);
        return;
    }
    MakeDialog<GenericDialogData>("ERROR", "Your purchase has failed", "CLOSE")->Show();
    _eventsManager->Publish(NotificationNames::SendAppsFlyerEvent,
                            AppsFlyerVo("unity_purchase_error", price));
    this->Dismiss();
}

// The template's bodies live in this .cpp, so the header's extern declaration needs this
// instantiation to link against; another data type would need its own.
template class SpecialOfferBaseDialog<SpecialOfferBaseDialogData>;

}  // namespace Quimbel
