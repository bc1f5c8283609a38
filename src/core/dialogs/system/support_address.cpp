/*
 * Builds the support page's address by appending the session's identity, the device kind and the
 * app version to the configured address.
 */
#include "core/dialogs/system/support_address.h"

#include "core/config/app_config.h"
#include "core/models/session_model.h"
#include "platform/net/http/http_client.h"
#include "platform/services/device/platform_identity.h"

namespace Quimbel {

std::string SupportAddress(const SessionModel& session, std::optional<std::string_view> clientMessage) {
    std::string address(AppConfig::SupportUrl);
    address += "?cid=" + UrlEncode(session.CmsId());
    // A session without a signature still sends this field, with an empty value.
    address += "&sig=" + UrlEncode(session.CmsSignature.value_or(""));
    address += std::string("&iphone=") + (Identity().IsHandheld() ? "1" : "0");
    address += "&game=0&unity=" + UrlEncode(AppConfig::AppVersion);
    if (clientMessage) address += "&client_message=" + UrlEncode(*clientMessage);
    return address;
}

}  // namespace Quimbel
