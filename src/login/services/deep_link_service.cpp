/*
 * Takes the parameters of the link that opened the game into the session and redeems the reward
 * code among them. CallbackWithParams sends the code at once if the session can redeem it, and
 * otherwise leaves it in the application-wide RewardKey. onInit, run by the session's
 * initialisation event, sends the code left there.
 */
#include "login/services/deep_link_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/deeplink/deep_link_sdk.h"
#include "server/api/api_service.h"

namespace Quimbel::Services {
namespace {

// A type of its own, since an application keeps one value per type.
struct PendingReward {
    std::optional<std::string> Code;
};

constexpr std::string_view RewardParameter = "rwrd";

// The code as text; none for a null value, which names no reward.
std::optional<std::string> CodeText(const OutsideValue& value) {
    // The bool case stands before the general one because fmt would write "true", where this gives
    // "True". Text passes through as it is, and a number such as 25 becomes "25".
    return std::visit(
        [](const auto& each) -> std::optional<std::string> {
            using T = std::decay_t<decltype(each)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return std::nullopt;
            else if constexpr (std::is_same_v<T, std::string>)
                return each;
            else if constexpr (std::is_same_v<T, bool>)
                return each ? "True" : "False";
            else
                return fmt::format("{}", each);
        },
        value);
}

}  // namespace

DeepLinkService::DeepLinkService(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _apiService(&injector.Get<ApiService>()),
      _sdk(&injector.Get<IDeepLinkSdk>()) {}

std::optional<std::string>& DeepLinkService::RewardKey() {
    return AppLocal<PendingReward>().Code;
}

bool DeepLinkService::CanRedeem(const SessionModel& session) {
    return session.Initialized() && !session.CmsId().empty();
}

void DeepLinkService::Initialize() {
    // Clears the parameters of an earlier link before the SDK is asked, so they do not linger if
    // the new session reports an error.
    _sessionModel->SetDeepLinkParams(SessionParams());
    // Each start of the login screen listens afresh; the earlier subscription goes, so that one
    // handler runs however often the screen has started.
    if (_initSubscription) _eventsManager->Unsubscribe(EventsNames::InitalizedEvent, *_initSubscription);
    _initSubscription =
        _eventsManager->Subscribe<bool>(EventsNames::InitalizedEvent, [self = Ref(*this)](bool flag) {
            if (self) self->onInit(flag);
        });
    // The subscription above is in place before the SDK session begins, so a code kept by the
    // callback already has its listener.
    _sdk->InitSession(Weak(*this, &DeepLinkService::CallbackWithParams));
}

void DeepLinkService::CallbackWithParams(const OutsideValues& parameters,
                                         const std::optional<std::string>& error) {
    // A failed link is only reported: the session's parameters and a code already waiting stay
    // untouched.
    if (error) {
        _eventsManager->Publish(NotificationNames::SendAnalytics,
                                AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                            std::string(AnalyticsConsts::BranchLinkError), *error));
        return;
    }
    SessionParams kept;
    for (const auto& [key, value] : parameters) kept.Set(key, value);
    // Every parameter is kept for the session, the reward code included, before the code is looked
    // for; a link without one ends here.
    _sessionModel->SetDeepLinkParams(std::move(kept));
    const auto reward = std::ranges::find(parameters, RewardParameter, &OutsideValues::value_type::first);
    if (reward == parameters.end()) return;
    std::optional<std::string> code = CodeText(reward->second);
    if (!code) {
        LogHelper::Log("DeepLinkService: the link's reward code is empty; nothing to redeem");
        return;
    }
    // With an empty customer id the code goes to RewardKey, and the request waits for onInit.
    if (CanRedeem(*_sessionModel)) {
        _apiService->CollectSmartLink(_sessionModel->CmsId(), std::move(*code));
    } else {
        RewardKey() = std::move(code);
    }
}

void DeepLinkService::onInit(bool flag) {
    std::optional<std::string>& key = RewardKey();
    // Returning here leaves a waiting code in place, so a later event can still redeem it.
    if (!flag || !key || !CanRedeem(*_sessionModel)) return;
    // Moving the text out does not empty the optional, hence the reset. It comes before the
    // request, so a repeated event finds no code and sends nothing twice.
    const std::string code = std::move(*key);
    key.reset();
    _apiService->CollectSmartLink(_sessionModel->CmsId(), code);
}

}  // namespace Quimbel::Services
