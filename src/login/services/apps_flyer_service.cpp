/*
 * Starts the attribution SDK, then sends it named events, each with a fixed set of identity and
 * build values read at the moment of the call. A purchase gains revenue fields on top of that set.
 */
#include "login/services/apps_flyer_service.h"

#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/attribution/attribution_sdk.h"
#include "platform/services/device/device_data_provider.h"

namespace Quimbel::Services {

AppsFlyerService::AppsFlyerService(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _deviceDataProvider(&injector.Get<IDeviceDataProvider>()),
      _sdk(&injector.Get<IAttributionSdk>()) {}

void AppsFlyerService::Initialize() {
    _sdk->Start(AppsFlyerDevKey, AppConfig::AppID);
}

void AppsFlyerService::TrackEvent(const std::string& eventName, const std::string& eventValue) {
    // The customer id is read afresh for each event, so an event sent after a login carries the id
    // the session holds by then.
    TextValues values{{"cid", _sessionModel->CmsId()},
                      {"device_id", _deviceDataProvider->GetDeviceID()},
                      {"os", std::string(AppConfig::OperationSystem)},
                      {"app", std::string(AppConfig::AppClientName)},
                      {"app_version", std::string(AppConfig::AppVersion)},
                      {"value", eventValue}};
    // Only a purchase counts as revenue, and the name must match exactly.
    if (eventName == Purchase) {
        // The amount goes out twice: a purchase of "4.99" carries it as both "value" and
        // "af_revenue".
        values.emplace_back("af_revenue", eventValue);
        values.emplace_back("af_currency", std::string(Currency));
    }
    _sdk->SendInAppEvent(eventName, values);
}

}  // namespace Quimbel::Services
