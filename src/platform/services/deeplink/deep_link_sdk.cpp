/*
 * Answers a session request with a log line alone, dropping the callback uncalled.
 */
#include "platform/services/deeplink/deep_link_sdk.h"

#include "platform/engine/base/log.h"

namespace Quimbel {

void UnavailableDeepLinkSdk::InitSession(SessionCallback) {
    Log::Info("Deep links are not available on this platform");
}

}  // namespace Quimbel
