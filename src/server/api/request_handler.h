#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/base/singletons.h"
#include "records/api/base_response.h"
#include "server/api/json_extensions.h"
#include "server/api/server_request.h"

namespace Quimbel {
class ApiService;
}  // namespace Quimbel

namespace Quimbel::Networking {

// Every HTTP request to the gateway goes through here. A request runs as a routine of the
// scene-independent routine runner, so it outlives the screen that made it; its callback runs on the
// main thread, in a later frame, at most once, and never inside Request. A caller whose callback
// touches a screen wraps it in Weak().
//
// Results follow one table: a reply read as JSON (also under an HTTP error status) has IsSuccess, its
// status and its record, if any; a text that cannot be read has code 600 and no record, and goes to
// the client log with its secrets masked; no answer at all has code 0 and no record. Message carries
// the transfer's or the reader's error. Whoever pays, collects or merges asks Accepted() as well.
class RequestHandler final : public BaseSingleton<RequestHandler> {
public:
    RequestHandler();
    ~RequestHandler();
    RequestHandler(const RequestHandler&) = delete;
    RequestHandler& operator=(const RequestHandler&) = delete;

    template <class T>
    using Callback = std::function<void(const Api::BasePayload<T>&)>;

    // PUT and DELETE are not spoken: nothing is sent and the callback never runs.
    template <class T>
    void Request(const IServerRequest& request, Callback<T> callback = {}) {
        Send(request, [this, callback = std::move(callback)](const Reply& reply) {
            Api::BasePayload<T> payload = handleServerResponse<T>(reply);
            if (callback) callback(payload);
        });
    }

    // What came back, before it is read into a record.
    struct Reply {
        std::string Endpoint;
        bool ReportsUnreadable = true;
        long Status = 0;  // 0: no answer
        std::string Body;
        std::string Error;  // the transfer's error text; empty when it succeeded
    };

private:
    using Handler = std::function<void(const Reply&)>;

    void Send(const IServerRequest& request, Handler handler);
    void ReportUnreadable(const Reply& reply, const std::string& error);
    static void LogTransferError(const Reply& reply);

    template <class T>
    Api::BasePayload<T> handleServerResponse(const Reply& reply) {
        Api::BasePayload<T> payload;
        json = reply.Body;
        std::string error;
        if (JsonExtensions::FromJson(json, payload.Content, error)) {
            payload.IsSuccess = true;
            payload.ResponseCode = reply.Status;
        } else {
            payload.Content.reset();
            ReportUnreadable(reply, error);
            payload.ResponseCode = Api::BaseResponse::ClientErrorResponseStatus;
            payload.Message = error;
        }
        if (!reply.Error.empty()) {
            LogTransferError(reply);
            payload.Message = reply.Error;
        }
        return payload;
    }

    // An unwired gateway client, only for reporting unreadable replies.
    std::unique_ptr<ApiService> _apiService;
    std::string json;  // the text of the reply being handled
};

}  // namespace Quimbel::Networking
