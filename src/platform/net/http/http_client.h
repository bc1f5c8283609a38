#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/operation.h"

namespace Quimbel {

struct HttpRequest {
    std::string Method = "GET";  // GET or POST
    std::string Url;             // http or https only
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    std::string ContentType;  // for a body: "application/x-www-form-urlencoded", "application/json"
    // A slow reply is waited for as long as it keeps coming: only a transfer that has stalled (under a
    // byte a second for StallSeconds) is given up, so that none holds its caller for ever.
    float StallSeconds = 60;
    float TimeoutSeconds = 0;  // a bound on the whole transfer; 0: none
    float ConnectTimeoutSeconds = 8;
    // A longer reply body fails the transfer, keeping only this much: a peer cannot fill the memory.
    std::size_t MaxBodyBytes = 4 << 20;
};

struct HttpResponse {
    long Status = 0;  // 0: no answer at all (see Error)
    std::string Body;
    std::string ContentType;
    std::string Error;  // the transfer's error text, when it failed
    bool Answered() const { return Status != 0; }
    bool IsHttpError() const { return Status >= 400; }
};

// A request under way. It completes in a later frame, on the main thread; Progress follows the body.
class HttpTransfer : public Operation {
public:
    HttpRequest Request;
    HttpResponse Response;
};
using HttpTransferHandle = std::shared_ptr<HttpTransfer>;

// The HTTP client of the platform. Sending never blocks: the transfers advance when the client is
// polled, once a frame, and complete there.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpTransferHandle Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
    // Sends requests for `host` to 127.0.0.1:`port` instead: the sandbox's servers on loopback, which
    // speak plain HTTP, so that an https address of that host goes there as http.
    virtual void MapHost(const std::string& host, int port) = 0;
};

// Percent-encodes a value for a query string or a form field (RFC 3986 unreserved characters kept).
std::string UrlEncode(std::string_view value);
// Joins pairs as key=value&key=value, each part encoded.
std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace Quimbel
