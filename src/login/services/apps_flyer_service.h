#pragma once

#include <string>
#include <string_view>

#include "core/config/app_config.h"

namespace Quimbel {

class IAttributionSdk;
class IDeviceDataProvider;
class Injector;
class SessionModel;

namespace Services {

// Starts the attribution SDK and sends it the business events, each with the player's identity.
class AppsFlyerService {
public:
    explicit AppsFlyerService(Injector& injector);

    void Initialize();
    void TrackEvent(const std::string& eventName, const std::string& eventValue);

    // The attribution event names.
    static constexpr std::string_view Login = "unity_login";
    static constexpr std::string_view LoginError = "unity_login_error";
    static constexpr std::string_view RetentionDay = "unity_retention_day";
    static constexpr std::string_view FirstLogin = "unity_first_login_v2";
    static constexpr std::string_view Purchase = "unity_purchase";
    static constexpr std::string_view FirstTimeDeposit = "unity_first_time_deposit_v2";
    static constexpr std::string_view PurchaseError = "unity_purchase_error";
    static constexpr std::string_view SpinCount = "unity_spin_count";

    // A build setting: the deployment's developer key.
    static constexpr const std::string_view& AppsFlyerDevKey = AppConfig::AppsFlyerAndroidId;
    static constexpr std::string_view Currency = "USD";

private:
    SessionModel* _sessionModel;
    IDeviceDataProvider* _deviceDataProvider;
    IAttributionSdk* _sdk;
};

}  // namespace Services
}  // namespace Quimbel
