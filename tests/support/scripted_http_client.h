#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/base/ref.h"
#include "platform/net/http/http_client.h"

namespace Quimbel {
class Engine;
}

namespace Quimbel::Testing {

// An HTTP client that a test scripts. It keeps every request it is given and answers each as the test
// says, at a poll before a later frame, as the real client does: a status of 400 or more fails the
// transfer with a status line and keeps the body, a status of 0 is no answer at all.
class ScriptedHttpClient final : public HttpClient, public Tracked {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Answer {
        long Status = 200;
        std::string Body;
        std::string Error;  // for a status of 0; the status line otherwise
    };

    struct Sent {
        HttpRequest Request;
        HttpTransferHandle Transfer;
        std::optional<Answer> Scheduled;  // goes out at the next poll

        // The address after the host, without "/" and query: "login", "request/42/android/promotions".
        std::string Path() const;
        std::string RawQuery() const;
        // The query of a GET, or the form of a POST, decoded, in order.
        Fields Parameters() const;
        std::optional<std::string> Value(std::string_view key) const;
        std::vector<std::string> Keys() const;
    };

    // Polls before every frame of the engine.
    explicit ScriptedHttpClient(Engine& engine);

    // Answers each request as it is sent, when it gives an answer; the others wait for Reply.
    std::function<std::optional<Answer>(const Sent&)> Responder;
    void Reply(std::size_t index, Answer answer);
    // Answers the oldest request to `path` that has none yet.
    void Reply(std::string_view path, Answer answer);

    const std::deque<Sent>& Requests() const { return _sent; }
    std::vector<const Sent*> To(std::string_view path) const;
    const Sent& Last(std::string_view path) const;

    HttpTransferHandle Send(HttpRequest request) override;
    void Poll() override;
    void MapHost(const std::string&, int) override {}

private:
    std::deque<Sent> _sent;
};

// The form of a body or a query, decoded.
ScriptedHttpClient::Fields DecodeFields(std::string_view encoded);
std::string UrlDecode(std::string_view text);

}  // namespace Quimbel::Testing
