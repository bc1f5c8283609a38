/*
 * Sends a described request over HTTP and passes the outcome to a handler. Send resolves the
 * address, logs the request with its secrets masked, encodes it by verb and starts the transfer; a
 * routine then waits for the transfer and calls the handler. ReportUnreadable and LogTransferError
 * deal with replies that could not be read and transfers that failed.
 */
#include "server/api/request_handler.h"

#include <fmt/format.h>

#include "core/helpers/log_helper.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/engine.h"
#include "platform/net/http/http_client.h"
#include "server/api/api_service.h"

namespace Quimbel::Networking {
namespace {

// The endpoint as a reference relative to the base: appended to a base that ends in "/".
std::string Resolve(std::string_view base, std::string_view endpoint) {
    if (endpoint.find("://") != std::string_view::npos) return std::string(endpoint);
    // A rooted endpoint keeps only the scheme and host of the base. The search starts 3 past the
    // scheme mark to skip its own slashes; a base without a path is kept whole.
    if (endpoint.starts_with('/')) {
        const auto scheme = base.find("://");
        const auto path = scheme == std::string_view::npos ? 0 : base.find('/', scheme + 3);
        return std::string(base.substr(0, path)) + std::string(endpoint);
    }
    // Whatever follows the last slash of the base is dropped: x/api/v1 with list gives x/api/list,
    // while x/api/v1/ keeps v1.
    const auto slash = base.rfind('/');
    return std::string(base.substr(0, slash == std::string_view::npos ? 0 : slash + 1)) +
           std::string(endpoint);
}

// Waits for the transfer, in later frames, then hands over what came back.
Routine AwaitReply(HttpTransferHandle transfer, RequestHandler::Reply reply,
                   std::function<void(const RequestHandler::Reply&)> handler) {
    if (transfer) {
        co_await WaitFor(transfer);
        // Status and body are taken over even when the transfer failed, so an error reply with a
        // JSON body can still be read.
        reply.Status = transfer->Response.Status;
        reply.Body = transfer->Response.Body;
        if (!transfer->Succeeded())
            reply.Error = transfer->Response.Error.empty() ? transfer->Error() : transfer->Response.Error;
    } else {
        // With no transfer to wait for, this still puts the handler off to a later frame, so it
        // never runs inside Send.
        co_await NextFrame{};
    }
    handler(reply);
}

}  // namespace

// Defined here because the header only declares ApiService, and unique_ptr needs the complete type
// to create and destroy it.
RequestHandler::RequestHandler() : _apiService(std::make_unique<ApiService>()) {}

RequestHandler::~RequestHandler() = default;

void RequestHandler::Send(const IServerRequest& request, Handler handler) {
    const std::string address = Resolve(request.BaseUrl(), request.Endpoint());
    const auto& parameters = request.Parameters();
    LogHelper::Log(fmt::format(
        "{} request to '{}' with {}: {}", EnumName(request.Method()), address,
        parameters ? "Parameters" : "RawData",
        parameters ? JsonExtensions::ToLogText(*parameters) : MaskSecrets(request.RawData().value_or(""))));
    HttpRequest http;
    switch (request.Method()) {
        case RequestMethod::GET:
            http.Url = address + "?" + JsonExtensions::ToQueryString(parameters.value_or(ParameterMap{}));
            break;
        case RequestMethod::POST:
            http.Method = "POST";
            http.Url = address;
            // A raw body takes precedence over parameters in a POST; a GET never looks at it.
            if (request.RawData()) {
                http.ContentType = "application/json";
                http.Body = *request.RawData();
            } else {
                http.ContentType = "application/x-www-form-urlencoded";
                http.Body = EncodeForm(JsonExtensions::ToForm(parameters.value_or(ParameterMap{})));
            }
            break;
        default: return;
    }
    Reply reply{.Endpoint = request.Endpoint(), .ReportsUnreadable = request.ReportsUnreadableReply()};
    HttpTransferHandle transfer;
    // Without a client the transfer handle stays empty, but the routine starts all the same, and
    // the handler gets status 0 with this error text.
    if (auto* client = Engine::Current().ProjectInjector().TryGet<HttpClient>()) {
        transfer = client->Send(std::move(http));
    } else {
        reply.Error = "No HTTP client";
    }
    CoroutinesManager::Instance().RunCoroutine(
        AwaitReply(std::move(transfer), std::move(reply), std::move(handler)));
}

void RequestHandler::ReportUnreadable(const Reply& reply, const std::string& error) {
    if (reply.ReportsUnreadable) {
        // The report goes out as a query: a reply of any size must not make an address of that size.
        constexpr std::size_t reported = 4096;
        std::string text = MaskSecrets(reply.Body);
        // The limit counts the masked text: 5000 bytes become the first 4096 plus three dots, 4099
        // in all.
        if (text.size() > reported) text = text.substr(0, reported) + "...";
        ParameterMap report{
            {"message", "cms_response_fail"}, {"errorMessage", error}, {"json_response", text}};
        _apiService->SendLogzIO(report);
    }
    LogHelper::Warning("Error parsing server response");
}

void RequestHandler::LogTransferError(const Reply& reply) {
    LogHelper::Warning(fmt::format("{} Error while making web request: {}",
                                   reply.Status == 0 ? "Network" : "HTTP", reply.Error));
}

}  // namespace Quimbel::Networking
