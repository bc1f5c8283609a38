#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quimbel {

class SessionModel;

// The support page with the player's identity in its query: "cid", "sig", "iphone", "game", "unity"
// and, when given, "client_message", in that order. Every value is percent-encoded, so that a
// signature or a message cannot add fields of its own or break the address.
std::string SupportAddress(const SessionModel& session, std::optional<std::string_view> clientMessage = {});

}  // namespace Quimbel
