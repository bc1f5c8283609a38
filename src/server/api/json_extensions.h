#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/api/reply_reader.h"
#include "server/api/server_request.h"

namespace Quimbel::Networking {

// The encoders of the request runner, and its reader of replies.
struct JsonExtensions {
    // key=value joined by "&" in the map's order, keys and values percent-encoded.
    static std::string ToQueryString(const ParameterMap& map);
    // The form's fields before encoding: an integer array gives one field per element, in order.
    static std::vector<std::pair<std::string, std::string>> ToForm(const ParameterMap& map);
    // The map as one JSON object, for the log: the values of credentials are masked.
    static std::string ToLogText(const ParameterMap& map);

    // The record in a reply text; none for an empty text or null. False, with the reason, when the
    // text does not read as a T.
    template <class T>
    static bool FromJson(std::string_view text, std::optional<T>& record, std::string& error) {
        return Api::ReadReply(text, record, error);
    }
};

// Credentials never reach a log line or the client log: a key whose name says token, signature,
// password or receipt is a secret, whatever its letter case.
bool IsSecretKey(std::string_view key);
// The text with the value of every secret key masked, where the text writes one as "key": value or
// key=value. It need not be valid JSON: the replies that are reported are those that could not be read.
std::string MaskSecrets(std::string_view text);
inline constexpr std::string_view SecretMask = "***";

}  // namespace Quimbel::Networking
