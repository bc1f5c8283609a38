#include "core/dialogs/system/support_address.h"

#include "core/config/app_config.h"
#include "core/models/session_model.h"
#include "platform/net/http/http_client.h"

namespace Quimbel {
namespace {

// The page asks whether the player is on a phone or tablet; the game runs as its Android build.
bool OnHandheld() {
    return AppConfig::OperationSystem == "android" || AppConfig::OperationSystem == "ios";
}

}  // namespace

std::string SupportAddress(const SessionModel& session, std::optional<std::string_view> clientMessage) {
    std::string address(AppConfig::SupportUrl);
    address += "?cid=" + UrlEncode(session.CmsId());
    address += "&sig=" + UrlEncode(session.CmsSignature.value_or(""));
    address += std::string("&iphone=") + (OnHandheld() ? "1" : "0");
    address += "&game=0&unity=" + UrlEncode(AppConfig::AppVersion);
    if (clientMessage) address += "&client_message=" + UrlEncode(*clientMessage);
    return address;
}

}  // namespace Quimbel
