#include <curl/curl.h>

#include "platform/net/http/http_client.h"

namespace Quimbel {

std::string UrlEncode(std::string_view value) {
    // libcurl keeps the RFC 3986 unreserved characters and writes every other byte as %XX.
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    if (!escaped) return {};
    std::string encoded(escaped);
    curl_free(escaped);
    return encoded;
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    for (const auto& [key, value] : fields) {
        if (!form.empty()) form += '&';
        form += UrlEncode(key);
        form += '=';
        form += UrlEncode(value);
    }
    return form;
}

}  // namespace Quimbel
