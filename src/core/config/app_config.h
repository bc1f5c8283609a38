#pragma once

#include <string_view>

namespace Quimbel {

// The build's constants. The addresses and service ids belong to a deployment: they are build settings
// (see cmake/deployment.cmake) and default to hosts that do not resolve.
struct AppConfig {
    // Deployment settings.
    static const std::string_view ApiBaseUrl;  // the REST gateway, ending in "/"
    static const std::string_view ContentUrl;  // the machines' bundles and their catalogue, ending in "/"
    static const std::string_view SupportUrl;  // without a query
    static const std::string_view PrivacyPolicyUrl;
    static const std::string_view TermsUrl;
    static const std::string_view StoreListingUrl;  // the app store's page; takes the package id as "id"
    static const std::string_view SfsProdAddress;   // game-server host names
    static const std::string_view SfsStageAddress;
    static const std::string_view OneSignalAppId;      // push notifications: a 36-character GUID
    static const std::string_view AppsFlyerAndroidId;  // attribution: 22 letters and digits
    static const std::string_view AgoraAppId;          // voice chat: 32 hexadecimal digits; unused

    static const std::string_view AppVersion;  // the project's version
    // "Stage" in a debug build, otherwise "Production".
    static const std::string_view BuildFolder;

    static constexpr std::string_view AppClientName = "LumoraUnity";
    static constexpr std::string_view AppPackage = "com.nuvex.pembarro";
    static constexpr std::string_view AppID = AppPackage;
    static constexpr std::string_view GameType = "VideoSlots";
    static constexpr std::string_view OperationSystem = "android";
    static constexpr std::string_view SlotTypeZone = "slotZ";
    static constexpr int CodeVersion2 = 5;
    static constexpr int CodeVersion = 11;
    static constexpr std::string_view SlotTypeVersion = "unity_android.ss.2.0";

    // Seconds.
    static constexpr float SpinRequestTimeout = 10;
    static constexpr float TimeToKeepSpinPhaseOne = 120;
    static constexpr float TimeToKeepSpinPhaseTwo = 60;
    static constexpr float TimeToKeepSpinPhaseThree = 60;
    static constexpr float BonusLevelExtraTime = 45;
};

}  // namespace Quimbel
