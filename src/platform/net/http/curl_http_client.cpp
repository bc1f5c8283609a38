/*
 * Runs HTTP requests as libcurl easy handles on one shared multi handle. Send configures a request
 * and adds it to the running list or, on a refusal, queues it with its error text. Poll drives the
 * transfers, while libcurl calls the body, header and progress functions with the transfer they
 * belong to; it then takes out the finished ones, fills their responses and completes them. The
 * lists have no lock, so Send and Poll belong on one thread.
 */
#include "platform/net/http/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"

namespace Quimbel {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;

void InitCurlOnce() {
    static std::once_flag done;
    std::call_once(done, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl did not start");
    });
}

long Milliseconds(float seconds) {
    return static_cast<long>(std::max(0.0f, seconds) * 1000);
}

// One request on an easy handle, with what libcurl writes into while it runs.
struct Transfer {
    explicit Transfer(HttpTransferHandle handle) : Handle(std::move(handle)), Easy(curl_easy_init()) {}
    ~Transfer() {
        // The easy handle goes first, as it still points to both lists; freeing a null list does
        // nothing.
        if (Easy) curl_easy_cleanup(Easy);
        curl_slist_free_all(Headers);
        curl_slist_free_all(ConnectTo);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpTransferHandle Handle;
    CURL* Easy;
    curl_slist* Headers = nullptr;
    curl_slist* ConnectTo = nullptr;
    std::string StatusLine;  // of the last answer, after any redirects
    bool TooLarge = false;   // the body passed the request's bound and the transfer was stopped
    char ErrorText[CURL_ERROR_SIZE] = {};
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.Handle->Response.Body;
    const std::size_t bytes = size * count, bound = transfer.Handle->Request.MaxBodyBytes;
    // With a bound of 10 and 8 bytes held, a piece of 5 adds 2 and stops, while a piece of 2 fits
    // exactly.
    if (body.size() + bytes > bound) {
        // Keeping what fits leaves a text that no reader takes for a whole reply.
        body.append(data, bound - body.size());
        transfer.TooLarge = true;
        return 0;  // stops the transfer
    }
    body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        // Each answer in a redirect chain starts with such a line, so a later one overwrites the
        // earlier.
        static_cast<Transfer*>(self)->StatusLine = line;
    }
    return size * count;
}

int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    // The total is 0 while the length is unknown; Progress then keeps its last value and nothing
    // is divided by zero.
    if (total > 0) {
        static_cast<Transfer*>(self)->Handle->Progress =
            std::clamp(static_cast<float>(received) / static_cast<float>(total), 0.0f, 1.0f);
    }
    return 0;
}

// The host of an http or https address, or the empty text.
std::string HostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const std::size_t start = scheme + 3;
    return url.substr(start, url.find_first_of(":/?#", start) - start);
}

// A mapped host is the sandbox on loopback, which speaks plain HTTP: its secure addresses go there plainly.
std::string AddressFor(const std::string& url, const std::map<std::string, int>& hosts) {
    constexpr std::string_view secure = "https://";
    if (url.rfind(secure, 0) != 0 || !hosts.contains(HostOf(url))) return url;
    return "http://" + url.substr(secure.size());
}

// Names under ".invalid" never resolve (RFC 6761): no resolver is asked about them.
bool IsInvalidName(const std::string& host) {
    constexpr std::string_view suffix = ".invalid";
    return host == "invalid" || (host.size() > suffix.size() && host.ends_with(suffix));
}

// Sets every option of the request; a refusal gives its reason.
std::string Configure(Transfer& transfer, const std::map<std::string, int>& hosts) {
    const HttpRequest& request = transfer.Handle->Request;
    if (request.Method != "GET" && request.Method != "POST") return "Unsupported method " + request.Method;
    const std::string host = HostOf(request.Url);
    // A mapped host passes even under that suffix, because its connection goes to loopback without
    // a lookup.
    if (IsInvalidName(host) && !hosts.contains(host)) return "Could not resolve host: " + host;
    CURL* easy = transfer.Easy;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.ErrorText);
    const std::string address = AddressFor(request.Url, hosts);
    // libcurl copies this text, so the local address may go out of scope afterwards.
    if (curl_easy_setopt(easy, CURLOPT_URL, address.c_str()) != CURLE_OK) return "Malformed address";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
    // A secure request never follows a redirect to a plain address, which would send its query in the clear.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     address.rfind("https://", 0) == 0 ? "https" : Protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // At least 1, since libcurl reads 0 as its own default connect timeout.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     std::max(1L, Milliseconds(request.ConnectTimeoutSeconds)));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.TimeoutSeconds));  // 0: none
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Whole seconds, at least 1: 0.4 rounds to 0, which would switch the stall check off.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>(std::lround(request.StallSeconds))));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Lumora/1.0");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    // Without this libcurl never calls OnProgress.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    for (const auto& [name, value] : request.Headers)
        transfer.Headers = curl_slist_append(transfer.Headers, (name + ": " + value).c_str());
    if (request.Method == "POST") {
        if (!request.ContentType.empty())
            transfer.Headers =
                curl_slist_append(transfer.Headers, ("Content-Type: " + request.ContentType).c_str());
        // The size must be set before the body is copied; otherwise libcurl measures the text
        // itself and stops at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
    }
    // libcurl keeps only the pointer to this list and the next one, so the transfer owns both
    // until its easy handle is gone.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.Headers);
    // Every mapped host is listed, not only this request's, so a redirect to another one also
    // reaches loopback. The empty second field matches any port.
    for (const auto& [host, port] : hosts)
        transfer.ConnectTo =
            curl_slist_append(transfer.ConnectTo, fmt::format("{}::127.0.0.1:{}", host, port).c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, transfer.ConnectTo);
    return {};
}

// Fills the response of a finished transfer and gives its error text, empty on success.
std::string Finish(Transfer& transfer, CURLcode result) {
    HttpResponse& response = transfer.Handle->Response;
    long status = 0;
    curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &status);
    response.Status = status;
    const char* type = nullptr;
    if (curl_easy_getinfo(transfer.Easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        response.ContentType = type;
    // Tested first: stopping in OnBody also ends the transfer with a libcurl write error, whose
    // text would hide the real cause.
    if (transfer.TooLarge) {
        response.Error =
            fmt::format("The reply is larger than {} bytes", transfer.Handle->Request.MaxBodyBytes);
    } else if (result != CURLE_OK) {
        response.Error = transfer.ErrorText[0] ? transfer.ErrorText : curl_easy_strerror(result);
    } else if (response.IsHttpError()) {
        response.Error = transfer.StatusLine.empty() ? fmt::format("HTTP {}", status) : transfer.StatusLine;
    }
    return response.Error;
}

void Complete(HttpTransfer& transfer) {
    // The error text alone decides, so refusals from Send, which have no status, take the same way
    // as finished transfers.
    if (transfer.Response.Error.empty()) {
        transfer.Succeed();
    } else {
        transfer.Fail(transfer.Response.Error);
    }
}

}  // namespace

struct CurlHttpClient::Multi {
    CURLM* Handle = curl_multi_init();
    // Held by pointer, because growing or erasing from the list must not move a transfer whose
    // address libcurl has for its callbacks and error buffer.
    std::vector<std::unique_ptr<Transfer>> Running;
    std::vector<HttpTransferHandle> Refused;  // completed at the next poll, as every transfer is
    std::map<std::string, int> Hosts;
};

CurlHttpClient::CurlHttpClient() {
    // Comes before Multi is made, whose initialiser already calls into libcurl.
    InitCurlOnce();
    _multi = std::make_unique<Multi>();
    if (!_multi->Handle) throw std::runtime_error("libcurl has no multi handle");
    // Without a current engine nothing polls this client by itself, and its owner has to call
    // Poll.
    if (Engine* engine = Engine::TryCurrent()) engine->BeforeFrame.Add(*this, &CurlHttpClient::Poll);
}

CurlHttpClient::~CurlHttpClient() {
    // Transfers still under way stay incomplete: whoever waits for them goes with the application.
    for (const auto& transfer : _multi->Running) curl_multi_remove_handle(_multi->Handle, transfer->Easy);
    // The easy handles are freed after leaving the multi handle and before it is cleaned up, the
    // order libcurl asks for.
    _multi->Running.clear();
    curl_multi_cleanup(_multi->Handle);
}

HttpTransferHandle CurlHttpClient::Send(HttpRequest request) {
    auto handle = std::make_shared<HttpTransfer>();
    handle->Request = std::move(request);
    // The transfer shares the handle, so the request goes on even if the caller drops its copy.
    auto transfer = std::make_unique<Transfer>(handle);
    std::string refusal = transfer->Easy ? Configure(*transfer, _multi->Hosts) : "No transfer could be made";
    if (refusal.empty() && curl_multi_add_handle(_multi->Handle, transfer->Easy) != CURLM_OK)
        refusal = "The transfer could not start";
    if (!refusal.empty()) {
        handle->Response.Error = std::move(refusal);
        _multi->Refused.push_back(handle);
    } else {
        _multi->Running.push_back(std::move(transfer));
    }
    return handle;
}

void CurlHttpClient::Poll() {
    int running = 0;
    // Does what can be done without waiting; the count goes unused, as the messages below tell
    // which transfers ended.
    curl_multi_perform(_multi->Handle, &running);
    std::vector<std::unique_ptr<Transfer>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi->Handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(_multi->Running.begin(), _multi->Running.end(), [&](const auto& transfer) {
            return transfer->Easy == message->easy_handle;
        });
        if (found == _multi->Running.end()) continue;
        // The message is invalid once its easy handle is removed, so its result is read first.
        Finish(**found, message->data.result);
        curl_multi_remove_handle(_multi->Handle, (*found)->Easy);
        finished.push_back(std::move(*found));
        _multi->Running.erase(found);
    }
    // Completion callbacks may send again; the lists are settled by now.
    for (const auto& refused : std::exchange(_multi->Refused, {})) Complete(*refused);
    // The finished transfers live in this local list, so a callback that sends can grow Running
    // freely; a refusal it causes waits for the next poll.
    for (const auto& transfer : finished) Complete(*transfer->Handle);
}

void CurlHttpClient::MapHost(const std::string& host, int port) {
    // Later sends see this; a transfer already configured keeps its own list. Mapping a host again
    // replaces its port.
    _multi->Hosts[host] = port;
}

std::size_t CurlHttpClient::Pending() const {
    return _multi->Running.size() + _multi->Refused.size();
}

}  // namespace Quimbel
