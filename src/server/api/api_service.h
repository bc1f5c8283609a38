#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/bus/events_manager.h"
#include "core/config/app_config.h"
#include "core/config/game_types.h"
#include "platform/engine/base/ref.h"
#include "records/api/account_records.h"
#include "records/api/promotions_records.h"
#include "records/api/reward_records.h"
#include "records/api/store_records.h"
#include "records/api/vip_records.h"
#include "records/api/wheel_records.h"
#include "server/api/request_handler.h"

namespace Quimbel {

class Injector;
class SessionModel;

// The REST gateway client: one operation per gateway request. Each sends through the request runner
// and hands the result to a named event on the bus or to the caller's callback, after the reply rules:
// a result without a record is reported to analytics under the operation's trigger, and a reply that
// was read and carries a token replaces the session's rolling token, which every request sends.
//
// The container's instance is wired to the bus and the session. An instance made with the plain
// constructor is good only for the client log, which then carries an empty identity.
class ApiService : public Tracked {
public:
    using BlankServerRequest = Networking::BlankServerRequest;
    using ParameterMap = Networking::ParameterMap;
    template <class T>
    using Callback = Networking::RequestHandler::Callback<T>;

    // The sources of the lobby gate.
    static constexpr std::string_view LobbyReady = "lobbyReady";
    static constexpr std::string_view MachinesList = "machinesList";
    static constexpr std::string_view Promotions = "promotions";
    static constexpr std::string_view WebLogin = "webLogin";

    ApiService() = default;
    explicit ApiService(Injector& injector);

    // What the gateway client reaches on the game-server side, set by the composition root: the
    // connection-status model keeps the last login request for the relogin, the promotions model
    // knows the player's VIP tier, and the game-server service logs in again after an account merge.
    std::function<void(const Api::ApiLoginRequest&)> KeepLoginRequest;
    std::function<std::optional<std::string>()> VipLevelName;
    std::function<void()> LogoutFromGameServer;
    std::function<void(const std::string& cmsId, const std::string& cmsSignature, bool force)>
        LoginToGameServer;

    // The gateway's address, ending in "/": the build setting, unless a sandbox points it elsewhere.
    std::string BaseUrl = std::string(AppConfig::ApiBaseUrl);
    ServerEnvironment Environment = ServerEnvironment::Production;  // nothing reads it
    GamePlatform RunningPlatform = GamePlatform::Android;
    // "ios", "android" or "web".
    std::string OS() const;

    // Login and the lobby's start.
    void Login(Api::ApiLoginRequest apiLoginRequest);
    // Adds the player's identity to the map, in place, and sends it; secrets in it are masked.
    void SendLogzIO(ParameterMap& dic);
    void SendLogzIO(ParameterMap&& dic) { SendLogzIO(dic); }
    void GetMachinesList();
    void GetPromotions(Api::PromotionsRequest promotionsRequest);
    void GetWhatsHot(Api::PromotionsRequest request);
    void GetGemClub(Api::PromotionsRequest request);
    void GetPromoBox();

    // Purchases and the store.
    void VerifyPaymentAndroid(std::string customerId, GamePlatform platform, std::string receiptJson,
                              std::string packageSignature,
                              Callback<Api::VerificationPaymentResposne> callback);
    void VerifyPaymentApple(std::string customerId, GamePlatform platform, std::string receipt,
                            std::string bundle_id, std::string packageSignature,
                            Callback<Api::VerificationPaymentResposne> callback);
    void GetStore(std::string customerId);
    void GetBingoBonus(std::string customerId, GamePlatform platform,
                       Callback<Api::BonusBingoResponse> callback);

    // Rewards and wheels. The signatures and platforms that these take are not sent.
    void CollectDailyWheelReward(std::string customerId, std::string customerSignature, GamePlatform platform,
                                 Callback<Api::DailyWheelRewardResponse> callback);
    void CollectSpecialOfferBonus(std::string customerId, std::string customerSignature, int featureId,
                                  Callback<Api::SpecialOfferBonusResponse> callback);
    void CollectCampaignBonus(std::string customerId, std::string customerSignature,
                              std::string packageSignature,
                              Callback<Api::CollectCampaignBonusResponse> callback);
    void CollectPersonalOffer(std::string customerId, std::string offerId,
                              Callback<Api::CollectPersonalOfferResponse> callback);
    void CollectGemClubBonusGame(std::string customerId, Callback<Api::GemClubCollectBonusGameVo> callback);
    void GetFireWheelData(std::string customerId, Callback<Api::FireWheelResponse> callback);
    void GetFireWheelResult(std::string customerId, Callback<Api::FireWheelResultResponse> callback);
    void CollectFireWheelReward(std::string customerId, Callback<Api::FireWheelRewardResponse> callback);

    // Links, the e-mail form and the account merge.
    void CollectSmartLink(std::string customerId, std::string bonusCode);
    void SubscribeEmail(std::string campId, std::string email, std::string name);
    void MergeAccounts(std::string fbId, std::string deviceId, int provider);

private:
    BlankServerRequest Get(std::string endpoint, ParameterMap query) const;
    BlankServerRequest Post(std::string endpoint, ParameterMap form) const;
    std::string Token() const;
    std::string CmsId() const;

    // Sends with the reply rules, then hands the result on.
    template <class T>
    void Send(const BlankServerRequest& request, std::string_view trigger, Callback<T> handOn,
              std::string value = {});
    template <class T>
    Callback<T> ToEvent(std::string_view name);
    void ApplyReplyRules(bool hasRecord, bool isSuccess, const std::optional<std::string>* token,
                         std::string_view trigger, const std::string& value);

    void OnStore(const Api::BasePayload<Api::StoreResposne>& result);
    void OnSmartLink(const Api::BasePayload<Api::CollectSmartLinkResponse>& result);
    void OnMerge(const Api::BasePayload<Api::MergeAccountsResponse>& result);
    void QueueLinkNotice(const Api::CollectSmartLinkResponse& reply, ParameterMap& impression);
    void SendClick(std::string entityType, std::string item);

    EventsManager* _eventsManager = nullptr;
    SessionModel* _sessionModel = nullptr;
    Injector* _injector = nullptr;
};

namespace Detail {

// The rolling token of a reply record: "gate_token" in some, "_token" in the others.
template <class T>
const std::optional<std::string>* TokenOf(const std::optional<T>& record) {
    if (!record) return nullptr;
    if constexpr (requires { record->GateToken; }) {
        return &record->GateToken;
    } else if constexpr (requires { record->Token; }) {
        return &record->Token;
    } else {
        return nullptr;
    }
}

}  // namespace Detail

template <class T>
void ApiService::Send(const BlankServerRequest& request, std::string_view trigger, Callback<T> handOn,
                      std::string value) {
    Networking::RequestHandler::Instance().Request<T>(
        request, Weak(*this, [this, trigger, value = std::move(value),
                              handOn = std::move(handOn)](const Api::BasePayload<T>& result) {
            ApplyReplyRules(result.Content.has_value(), result.IsSuccess, Detail::TokenOf(result.Content),
                            trigger, value);
            if (handOn) handOn(result);
        }));
}

template <class T>
ApiService::Callback<T> ApiService::ToEvent(std::string_view name) {
    return [this, name](const Api::BasePayload<T>& result) { _eventsManager->Publish(name, result); };
}

}  // namespace Quimbel
