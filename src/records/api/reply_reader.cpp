/*
 * Turns reply text into a JSON document, with blank text turned straight into a null one.
 */
#include "records/api/reply_reader.h"

namespace Quimbel::Api {

std::optional<Json::Document> ParseReply(std::string_view text, std::string& error,
                                         const Json::Limits& limits) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        // Blank text longer than MaxBytes goes on to Parse.
        if (text.size() <= limits.MaxBytes) return Json::Document();
    }
    return Json::Document::Parse(text, error, limits);
}

}  // namespace Quimbel::Api
