/*
 * Turns the addresses fixed at build time into the host names, picture addresses and token texts
 * that the sandbox works with.
 */
#include "sandbox/hosts.h"

#include <string_view>

namespace Quimbel::Sandbox {
namespace {

std::string HostOf(std::string_view url) {
    // The scheme has to go first, or its own colon would be taken for the end of the host.
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    return std::string(url.substr(0, url.find_first_of(":/")));
}

}  // namespace

Hosts BuildHosts() {
    return {.Gateway = HostOf(LUMORA_API_BASE_URL),
            .Content = HostOf(LUMORA_CONTENT_URL),
            .ContentBase = LUMORA_CONTENT_URL,
            .GameServer = {LUMORA_GAME_SERVER_HOST, LUMORA_GAME_SERVER_STAGE_HOST}};
}

std::string PictureAddress(const std::string& name) {
    // Nothing is put between the parts, so the base address must end in "/".
    return std::string(LUMORA_API_BASE_URL) + "pictures/" + name;
}

GuestTokenTexts BuildGuestTokenTexts() {
    return {LUMORA_GUEST_TOKEN_PREFIX, LUMORA_GUEST_TOKEN_SUFFIX};
}

}  // namespace Quimbel::Sandbox
