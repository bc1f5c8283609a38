#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/json/json_reader.h"
#include "records/json/json_value.h"

namespace Quimbel::Api {

// A gateway reply may be larger than a game-server message: a promotions reply carries every campaign.
inline constexpr Json::Limits ReplyLimits{.MaxBytes = 4 << 20, .MaxDepth = 32};

// Reads the text within the limits. An empty text, or one of blanks, reads as null.
std::optional<Json::Document> ParseReply(std::string_view text, std::string& error,
                                         const Json::Limits& limits = ReplyLimits);

// Reads a gateway reply into its record. Keys match exactly, else without regard to letter case; keys
// the record does not know are passed over. An empty text or null gives no record and no failure;
// anything that does not fit gives false and the reason in `error`.
template <class T>
bool ReadReply(std::string_view text, std::optional<T>& record, std::string& error,
               const Json::Limits& limits = ReplyLimits) {
    record.reset();
    const auto document = ParseReply(text, error, limits);
    if (!document) return false;
    if (document->Root().IsNull()) return true;
    record = Json::Read<T>(document->Root(), error, true);
    return record.has_value();
}

}  // namespace Quimbel::Api
