/*
 * Builds the gateway's requests and passes each to Send with the analytics name for its errors
 * and, where somebody waits for the data, the event under which the reply is published. Get and
 * Post put the base address and the parameters together, and Token and CmsId read the player's
 * details from the session. ApplyReplyRules closes the circle: a token from a successful reply
 * goes into the session, where the next request picks it up.
 */
#include "server/api/api_service.h"

#include <algorithm>
#include <cctype>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/http/http_client.h"
#include "platform/services/device/device_data_provider.h"

namespace Quimbel {
namespace {

using Networking::RequestMethod;

std::string Lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The path of the three promotions requests; the customer id is one path segment, whatever it holds.
std::string PromotionsPath(const Api::PromotionsRequest& request) {
    // Customer "c-1007" on "ios" gives request/c-1007/ios/promotions. A slash inside an id becomes
    // %2F and so adds no segment; a missing value leaves its segment empty.
    return "request/" + UrlEncode(request.CustomerId.value_or("")) + "/" +
           UrlEncode(request.OperationSystem.value_or("")) + "/promotions";
}

}  // namespace

// The events manager is required, while the session may be missing, so its pointer is checked
// wherever it is used. The session is looked up once, here; one bound later is not noticed.
ApiService::ApiService(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()),
      _sessionModel(injector.TryGet<SessionModel>()),
      _injector(&injector) {}

std::string ApiService::OS() const {
    switch (RunningPlatform) {
        case GamePlatform::iOS: return "ios";
        case GamePlatform::Android: return "android";
        default: return "web";
    }
}

ApiService::BlankServerRequest ApiService::Get(std::string endpoint, ParameterMap query) const {
    BlankServerRequest request(BaseUrl, std::move(endpoint), RequestMethod::GET);
    request.SetParameters(std::move(query));
    return request;
}

ApiService::BlankServerRequest ApiService::Post(std::string endpoint, ParameterMap form) const {
    BlankServerRequest request(BaseUrl, std::move(endpoint), RequestMethod::POST);
    request.SetParameters(std::move(form));
    return request;
}

// Without a session or a token this is an empty string, and the request is still sent.
std::string ApiService::Token() const {
    return _sessionModel ? _sessionModel->SessionToken.value_or("") : std::string();
}

std::string ApiService::CmsId() const {
    return _sessionModel ? _sessionModel->CmsId() : std::string();
}

// Without a record the failure goes to analytics under `trigger`. With one, a successful reply's
// token replaces the session's. `token` may be a null pointer, an empty optional or an empty
// string, and the checks run in that order because each makes the next one valid; in all three
// cases the old token stays. A record with a failed result changes nothing.
void ApiService::ApplyReplyRules(bool hasRecord, bool isSuccess, const std::optional<std::string>* token,
                                 std::string_view trigger, const std::string& value) {
    if (!_eventsManager) return;
    if (!hasRecord) {
        _eventsManager->Publish(
            NotificationNames::SendAnalytics,
            AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent), std::string(trigger), value));
    } else if (isSuccess && token && *token && !(*token)->empty() && _sessionModel) {
        _sessionModel->SessionToken = **token;
    }
}

void ApiService::Login(Api::ApiLoginRequest apiLoginRequest) {
    // The optional hook sees the login request before it is sent, whatever the outcome of the
    // login.
    if (KeepLoginRequest) KeepLoginRequest(apiLoginRequest);
    // Looked up at each login rather than kept. Without a provider the device id is sent empty.
    auto* device = _injector ? _injector->TryGet<IDeviceDataProvider>() : nullptr;
    const Api::ApiLoginRequest& r = apiLoginRequest;
    Send<Api::LoginResponse>(Get("login", {{"id", r.Id},
                                           {"login_type", r.LoginType},
                                           {"package_name", r.PackageName},
                                           {"version", r.AppVersion},
                                           {"app_name", r.AppName},
                                           {"customer_name", r.CustomerName},
                                           {"operation_system", r.OperationSystem},
                                           {"token", r.Token},
                                           {"url_params", r.UrlParams},
                                           {"device_id", device ? device->GetDeviceID() : std::string()}}),
                             AnalyticsConsts::ErrorApiNewLogin,
                             ToEvent<Api::LoginResponse>(NotificationNames::LoginResponse));
}

void ApiService::SendLogzIO(ParameterMap& dic) {
    const std::optional<std::string> tier = VipLevelName ? VipLevelName() : std::nullopt;
    // The common fields are written into the caller's own map, so the caller sees them afterwards.
    // The masking below works on a copy and leaves that map as it is.
    dic.Set("cid", CmsId());
    dic.Set("balance", _sessionModel ? _sessionModel->Balance() : 0.0);
    dic.Set("level", _sessionModel ? _sessionModel->Level() : std::int64_t{0});
    dic.Set("tier", Lower(tier.value_or("")));
    dic.Set("platform", AppConfig::OperationSystem);
    dic.Set("app_name", Lower(std::string(AppConfig::AppClientName)));
    dic.Set("type", "bi_event");
    // The client log is read by people: no credential goes there, whoever put it in the map.
    ParameterMap sent;
    // A secret key that has a value gets the mask in place of the whole value. Any other text
    // keeps its content except for secrets found inside it. Numbers such as the level pass
    // unchanged, and so does a secret key without a value, which stays absent.
    for (const auto& [key, value] : dic) {
        if (Networking::IsSecretKey(key) && !value.IsAbsent()) {
            sent.Set(key, Networking::SecretMask);
        } else if (const std::string* text = value.Text()) {
            sent.Set(key, Networking::MaskSecrets(*text));
        } else {
            sent.Set(key, value);
        }
    }
    BlankServerRequest request = Get("clientLog", std::move(sent));
    // Set before Send, which takes the request as it stands. Nobody waits for this reply, as the
    // empty handler below shows, so an unreadable one is not reported.
    request.SetReportsUnreadableReply(false);
    Send<Api::LoginResponse>(request, AnalyticsConsts::LogzIOEventError, {});
}

// Posts to the same "request" endpoint as GetPromoBox; the field named "request" tells the gateway
// which of the two is meant.
void ApiService::GetMachinesList() {
    Send<Api::MachineListResponse>(
        Post("request", {{"request", "getMachineList"},
                         {"cid", CmsId()},
                         {"_token", Token()},
                         {"os", AppConfig::OperationSystem},
                         {"version", AppConfig::AppVersion}}),
        AnalyticsConsts::ErrorGetMachinesList,
        ToEvent<Api::MachineListResponse>(NotificationNames::MachinesListResponse));
}

void ApiService::GetPromotions(Api::PromotionsRequest promotionsRequest) {
    LogHelper::Log("GetPromotions - Start");
    Send<Api::PromotionsResponse>(
        Get(PromotionsPath(promotionsRequest), {{"customer_id", promotionsRequest.CustomerId},
                                                {"gate_token", Token()},
                                                {"version", AppConfig::AppVersion},
                                                {"newDaily", true},
                                                {"RocArocCapable", true},
                                                {"trigger", promotionsRequest.Trigger}}),
        AnalyticsConsts::ErrorGetPromotions,
        ToEvent<Api::PromotionsResponse>(NotificationNames::PromotionsResponse));
}

// Sends the same path and query as GetGemClub for the same input. The two differ in the type the
// reply is read into, the error name and the event, so listeners must subscribe to the right one.
void ApiService::GetWhatsHot(Api::PromotionsRequest request) {
    Send<Api::WhatsHotVo>(
        Get(PromotionsPath(request),
            {{"gate_token", Token()}, {"version", AppConfig::AppVersion}, {"trigger", request.Trigger}}),
        AnalyticsConsts::ErrorGetWhatsHot, ToEvent<Api::WhatsHotVo>(NotificationNames::WhatsHotResponse));
}

void ApiService::GetGemClub(Api::PromotionsRequest request) {
    Send<Api::GemClubVo>(
        Get(PromotionsPath(request),
            {{"gate_token", Token()}, {"version", AppConfig::AppVersion}, {"trigger", request.Trigger}}),
        AnalyticsConsts::ErrorGetGemClub, ToEvent<Api::GemClubVo>(NotificationNames::GemClubDataResponse));
}

// Takes no argument: the player's id and token come from the session at the moment of the call, so
// it belongs after a login that has filled them.
void ApiService::GetPromoBox() {
    Send<Api::PromoBoxVO>(Post("request", {{"request", "promoBox"},
                                           {"cid", CmsId()},
                                           {"app", AppConfig::AppClientName},
                                           {"os", AppConfig::OperationSystem},
                                           {"_token", Token()}}),
                          AnalyticsConsts::ErrorGetWhatsHot,
                          ToEvent<Api::PromoBoxVO>(NotificationNames::LobbyPromotionsResponse));
}

}  // namespace Quimbel
