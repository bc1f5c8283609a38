#include <curl/curl.h>

#include <memory>

#include "platform/net/http/http_client.h"

namespace Quimbel {

std::string UrlEncode(std::string_view value) {
    // libcurl escapes all but the unreserved characters, and needs no handle for it.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace Quimbel
