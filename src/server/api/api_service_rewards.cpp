/*
 * Builds the gateway forms for purchase checks, the store query, bonuses and wheels, and passes
 * them to Send with the trigger to report if no record comes back. The forms all go to one
 * endpoint, where the request field picks the operation. Token() is read while a form is built, so
 * the form holds the token the session had at that moment. Send hands on failed results too, to
 * the caller's callback or to OnStore, so a receiver has to check Content before using it. An
 * empty callback is allowed and skipped.
 */
#include <fmt/format.h>

#include "core/analytics/analytics_consts.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/helpers/log_helper.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/base/enum_name.h"
#include "server/api/api_service.h"
#include "server/api/json_extensions.h"

// The purchase verifications, the coin store, and the reward collections.
namespace Quimbel {
namespace {

// Lowercases the enumerator's name for the os field of the payment checks, so a name "Android" is
// sent as "android".
std::string PlatformName(GamePlatform platform) {
    std::string name = EnumName(platform);
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative, so the character passes through unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

// Sends the receipt as proofOfPurchase, next to the package name fixed in the build configuration.
// The os field follows the platform argument, so it is the caller's value that reaches the
// gateway.
void ApiService::VerifyPaymentAndroid(std::string customerId, GamePlatform platform, std::string receiptJson,
                                      std::string packageSignature,
                                      Callback<Api::VerificationPaymentResposne> callback) {
    // Made before the call because packageSignature is moved into the form, and the order in which
    // Send's arguments are evaluated is not fixed; built inline, the text could read a moved-from
    // string.
    std::string detail = "packageSignature: " + packageSignature;
    Send<Api::VerificationPaymentResposne>(Post("request", {{"request", "verifyPayment"},
                                                            {"app_name", AppConfig::AppClientName},
                                                            {"cid", std::move(customerId)},
                                                            {"packageName", AppConfig::AppPackage},
                                                            {"proofOfPurchase", std::move(receiptJson)},
                                                            {"packageSignature", std::move(packageSignature)},
                                                            {"os", PlatformName(platform)},
                                                            {"game_type", AppConfig::GameType},
                                                            {"_token", Token()}}),
                                           AnalyticsConsts::ErrorVerifyPaymentAndroid, std::move(callback),
                                           std::move(detail));
}

// Uses the same verifyPayment operation as Android with other evidence: receipt and a bundle_id
// given by the caller, where Android sends proofOfPurchase and a configured packageName.
void ApiService::VerifyPaymentApple(std::string customerId, GamePlatform platform, std::string receipt,
                                    std::string bundle_id, std::string packageSignature,
                                    Callback<Api::VerificationPaymentResposne> callback) {
    // Copied out before the move below. With bundle_id "com.example.game" the value handed to
    // ApplyReplyRules beside the trigger is "bundle_id: com.example.game".
    std::string detail = "bundle_id: " + bundle_id;
    Send<Api::VerificationPaymentResposne>(Post("request", {{"request", "verifyPayment"},
                                                            {"cid", std::move(customerId)},
                                                            {"os", PlatformName(platform)},
                                                            {"receipt", std::move(receipt)},
                                                            {"bundle_id", std::move(bundle_id)},
                                                            {"game_type", AppConfig::GameType},
                                                            {"packageSignature", std::move(packageSignature)},
                                                            {"app_name", AppConfig::AppClientName},
                                                            {"_token", Token()}}),
                                           AnalyticsConsts::ErrorVerifyPaymentIphone, std::move(callback),
                                           std::move(detail));
}

// Takes no callback: the result goes to OnStore, so whoever wants the store has to listen for
// StoreResponse on the bus.
void ApiService::GetStore(std::string customerId) {
    Send<Api::StoreResposne>(Post("request", {{"cid", std::move(customerId)},
                                              {"_token", Token()},
                                              {"app", AppConfig::AppClientName},
                                              {"os", OS()},
                                              {"version", AppConfig::AppVersion},
                                              {"request", "getStore"}}),
                             AnalyticsConsts::ErrorGetStore, [this](const auto& result) { OnStore(result); });
}

void ApiService::OnStore(const Api::BasePayload<Api::StoreResposne>& result) {
    // Both the record and its package list can be missing; either way the loop is skipped and the
    // event below still goes out.
    if (result.Content && result.Content->Packages) {
        for (const Api::StorePackage& package : *result.Content->Packages) {
            // The signature is a credential: the line says only whether the package has one.
            const std::string_view signature = package.PackageSignature ? Networking::SecretMask : "";
            LogHelper::Log(fmt::format("api store package  Name: {},  Price: {},  Signature: {}",
                                       package.Name.value_or(""), package.Price.ToString(), signature));
        }
    }
    // Published for failed and empty results as well, so subscribers learn that the request has
    // ended and must test Content themselves.
    _eventsManager->Publish(NotificationNames::StoreResponse, result);
}

// The platform argument is unnamed and ignored; os comes from the build configuration.
void ApiService::GetBingoBonus(std::string customerId, GamePlatform,
                               Callback<Api::BonusBingoResponse> callback) {
    Send<Api::BonusBingoResponse>(Post("request", {{"cid", std::move(customerId)},
                                                   {"app_name", AppConfig::AppClientName},
                                                   {"os", AppConfig::OperationSystem},
                                                   {"_token", Token()},
                                                   {"request", "collectBingoBonus"}}),
                                  AnalyticsConsts::ErrorApiGetBingoBonus, std::move(callback));
}

void ApiService::CollectDailyWheelReward(std::string customerId, std::string, GamePlatform,
                                         Callback<Api::DailyWheelRewardResponse> callback) {
    // The Facebook id and token are read from the preferences when the form is built, each with an
    // empty string as its default, so both fields are present even when none is stored. The
    // application goes under appName here, while the other forms that send it use app_name or app.
    Send<Api::DailyWheelRewardResponse>(
        Post("request", {{"request", "getDailyWheelReward"},
                         {"cid", std::move(customerId)},
                         {"newDaily", true},
                         {"_token", Token()},
                         {"appName", AppConfig::AppClientName},
                         {"os", AppConfig::OperationSystem},
                         {"fbID", PlayerPrefsHelper::Get(PlayerPrefsKey::FacebookID, "")},
                         {"fbAccessToken", PlayerPrefsHelper::Get(PlayerPrefsKey::FacebookToken, "")}}),
        AnalyticsConsts::ErrorApiCollectDailyWheelReward, std::move(callback));
}

void ApiService::CollectSpecialOfferBonus(std::string customerId, std::string, int featureId,
                                          Callback<Api::SpecialOfferBonusResponse> callback) {
    // Brace initialisation gives the form a fixed 32-bit value and makes the compiler reject a
    // narrowing conversion, should the parameter's type ever widen.
    Send<Api::SpecialOfferBonusResponse>(Post("request", {{"request", "collectBonusLink"},
                                                          {"cid", std::move(customerId)},
                                                          {"featureID", std::int32_t{featureId}},
                                                          {"_token", Token()}}),
                                         AnalyticsConsts::ErrorApiCollectSpecialOfferBonus,
                                         std::move(callback));
}

// Two signatures arrive side by side as plain strings, so the compiler cannot tell them apart. The
// customer's, second, is dropped; the package's, third, is sent. Swapped at a call site, the
// customer's would go out as packageSignature.
void ApiService::CollectCampaignBonus(std::string customerId, std::string, std::string packageSignature,
                                      Callback<Api::CollectCampaignBonusResponse> callback) {
    Send<Api::CollectCampaignBonusResponse>(
        Post("request", {{"request", "collectCampaignBonus"},
                         {"cid", std::move(customerId)},
                         {"packageSignature", std::move(packageSignature)},
                         {"_token", Token()}}),
        AnalyticsConsts::ErrorApiCollectSpecialOfferBonus, std::move(callback));
}

void ApiService::CollectPersonalOffer(std::string customerId, std::string offerId,
                                      Callback<Api::CollectPersonalOfferResponse> callback) {
    Send<Api::CollectPersonalOfferResponse>(Post("request", {{"request", "collectPersonalOfferBonus"},
                                                             {"cid", std::move(customerId)},
                                                             {"offerID", std::move(offerId)},
                                                             {"_token", Token()}}),
                                            AnalyticsConsts::ErrorApiCollectSpecialOfferBonus,
                                            std::move(callback));
}

// The gateway knows this operation as collectDiamondsBonus, so look for that name when matching
// requests to this method.
void ApiService::CollectGemClubBonusGame(std::string customerId,
                                         Callback<Api::GemClubCollectBonusGameVo> callback) {
    Send<Api::GemClubCollectBonusGameVo>(Post("request", {{"request", "collectDiamondsBonus"},
                                                          {"cid", std::move(customerId)},
                                                          {"app_name", AppConfig::AppClientName},
                                                          {"os", AppConfig::OperationSystem},
                                                          {"_token", Token()}}),
                                         AnalyticsConsts::ErrorApiCollectGemClubBonusGame,
                                         std::move(callback));
}

// The gateway's name for the fire wheel is golden wheel, in this call and the two below. Here os
// comes from OS(), whereas CollectFireWheelReward sends the configured AppConfig::OperationSystem.
void ApiService::GetFireWheelData(std::string customerId, Callback<Api::FireWheelResponse> callback) {
    Send<Api::FireWheelResponse>(Post("request", {{"cid", std::move(customerId)},
                                                  {"os", OS()},
                                                  {"request", "getGoldenWheel"},
                                                  {"_token", Token()}}),
                                 AnalyticsConsts::ErrorApiCollectSpecialOfferBonus, std::move(callback));
}

void ApiService::GetFireWheelResult(std::string customerId, Callback<Api::FireWheelResultResponse> callback) {
    Send<Api::FireWheelResultResponse>(Post("request", {{"cid", std::move(customerId)},
                                                        {"request", "getGoldenWheelAvailableSpin"},
                                                        {"_token", Token()}}),
                                       AnalyticsConsts::ErrorApiGetFireWheelResult, std::move(callback));
}

// The form says who is collecting but carries no spin or prize, so the gateway gets nothing from
// this request about what was won.
void ApiService::CollectFireWheelReward(std::string customerId,
                                        Callback<Api::FireWheelRewardResponse> callback) {
    Send<Api::FireWheelRewardResponse>(Post("request", {{"request", "collectGoldenWheelSpin"},
                                                        {"cid", std::move(customerId)},
                                                        {"app_name", AppConfig::AppClientName},
                                                        {"os", AppConfig::OperationSystem},
                                                        {"_token", Token()}}),
                                       AnalyticsConsts::ErrorApiCollectFireWheelReward, std::move(callback));
}

}  // namespace Quimbel
