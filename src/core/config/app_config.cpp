/*
 * Defines the build's text constants from preprocessor settings, so that their readers need only
 * the header and not the macros.
 */
#include "core/config/app_config.h"

// The build passes the deployment settings to this file alone.
#if !defined(LUMORA_API_BASE_URL) || !defined(LUMORA_APP_VERSION)
#error "The deployment settings are missing: see cmake/deployment.cmake"
#endif

namespace Quimbel {

// constinit demands a compile-time initialiser, so other static objects can read these during
// start-up in any order. The macros must expand to string literals, because a string_view owns
// nothing and a literal lasts for the whole run.
constinit const std::string_view AppConfig::ApiBaseUrl = LUMORA_API_BASE_URL;
constinit const std::string_view AppConfig::ContentUrl = LUMORA_CONTENT_URL;
constinit const std::string_view AppConfig::SupportUrl = LUMORA_SUPPORT_URL;
constinit const std::string_view AppConfig::PrivacyPolicyUrl = LUMORA_PRIVACY_POLICY_URL;
constinit const std::string_view AppConfig::TermsUrl = LUMORA_TERMS_URL;
constinit const std::string_view AppConfig::StoreListingUrl = LUMORA_STORE_LISTING_URL;
constinit const std::string_view AppConfig::SfsProdAddress = LUMORA_GAME_SERVER_HOST;
constinit const std::string_view AppConfig::SfsStageAddress = LUMORA_GAME_SERVER_STAGE_HOST;
constinit const std::string_view AppConfig::OneSignalAppId = LUMORA_PUSH_APP_ID;
constinit const std::string_view AppConfig::AppsFlyerAndroidId = LUMORA_ATTRIBUTION_KEY;
constinit const std::string_view AppConfig::AgoraAppId = LUMORA_VOICE_APP_ID;
constinit const std::string_view AppConfig::AppVersion = LUMORA_APP_VERSION;

#ifdef NDEBUG
// Follows NDEBUG alone; the server addresses configured above have no influence on it.
constinit const std::string_view AppConfig::BuildFolder = "Production";
#else
constinit const std::string_view AppConfig::BuildFolder = "Stage";
#endif

}  // namespace Quimbel
