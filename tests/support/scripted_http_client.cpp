/*
 * Plays the server for code that sends HTTP requests. Send records a request and returns an
 * unfinished transfer; its answer is scheduled by Responder at once or by Reply later, and Poll
 * delivers it before an engine frame. The readers on Sent take a recorded URL or body apart for a
 * test's checks.
 */
#include "tests/support/scripted_http_client.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/engine.h"

namespace Quimbel::Testing {

// Turns %20 into a space, for example. A percent sign with fewer than two characters after it is
// copied as it is, while a pair such as %zz makes stoi throw.
std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Splits before decoding, so an encoded & or = stays within its field: a=1&b&c=x%26y gives a with
// 1, b with an empty value and c with x&y. A trailing & adds no field.
ScriptedHttpClient::Fields DecodeFields(std::string_view encoded) {
    ScriptedHttpClient::Fields fields;
    while (!encoded.empty()) {
        const auto amp = encoded.find('&');
        const std::string_view pair = encoded.substr(0, amp);
        const auto equals = pair.find('=');
        fields.emplace_back(UrlDecode(pair.substr(0, equals)),
                            equals == std::string_view::npos ? "" : UrlDecode(pair.substr(equals + 1)));
        if (amp == std::string_view::npos) break;
        encoded.remove_prefix(amp + 1);
    }
    return fields;
}

std::string ScriptedHttpClient::Sent::Path() const {
    std::string_view url = Request.Url;
    const auto scheme = url.find("://");
    // Starting past the :// finds the slash after the host, so a URL ending in host/api/login?x=1
    // gives api/login, without a leading slash.
    const auto path = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (path == std::string_view::npos) return {};
    url.remove_prefix(path + 1);
    return std::string(url.substr(0, url.find('?')));
}

std::string ScriptedHttpClient::Sent::RawQuery() const {
    const auto mark = Request.Url.find('?');
    return mark == std::string::npos ? std::string() : Request.Url.substr(mark + 1);
}

ScriptedHttpClient::Fields ScriptedHttpClient::Sent::Parameters() const {
    // Posted fields are read from the body, those of other methods from the query. The decoded
    // fields are copies, so they outlive the temporary string of RawQuery.
    return DecodeFields(Request.Method == "POST" ? std::string_view(Request.Body)
                                                 : std::string_view(RawQuery()));
}

std::optional<std::string> ScriptedHttpClient::Sent::Value(std::string_view key) const {
    for (const auto& [name, value] : Parameters()) {
        // The first of repeated keys wins; a missing key gives nullopt, unlike one sent with an
        // empty value.
        if (name == key) return value;
    }
    return std::nullopt;
}

std::vector<std::string> ScriptedHttpClient::Sent::Keys() const {
    std::vector<std::string> keys;
    for (const auto& field : Parameters()) keys.push_back(field.first);
    return keys;
}

ScriptedHttpClient::ScriptedHttpClient(Engine& engine) {
    engine.BeforeFrame.Add(*this, &ScriptedHttpClient::Poll);
}

HttpTransferHandle ScriptedHttpClient::Send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    // Copied here, as the record below takes the request itself by move.
    transfer->Request = request;
    Sent& sent = _sent.emplace_back(Sent{std::move(request), transfer, std::nullopt});
    if (Responder) sent.Scheduled = Responder(sent);
    return transfer;
}

void ScriptedHttpClient::Reply(std::size_t index, Answer answer) {
    Sent& sent = _sent.at(index);
    // One answer per request: a second is refused whether the first is delivered or still waits
    // for Poll.
    if (sent.Transfer->IsDone() || sent.Scheduled) throw std::logic_error("That request has its answer");
    sent.Scheduled = std::move(answer);
}

void ScriptedHttpClient::Reply(std::string_view path, Answer answer) {
    // Goes in sending order, so repeated calls answer requests to the same path oldest first.
    for (std::size_t i = 0; i < _sent.size(); ++i) {
        if (_sent[i].Path() == path && !_sent[i].Scheduled && !_sent[i].Transfer->IsDone())
            return Reply(i, std::move(answer));
    }
    throw std::logic_error(fmt::format("No request to {} waits for an answer", path));
}

std::vector<const ScriptedHttpClient::Sent*> ScriptedHttpClient::To(std::string_view path) const {
    std::vector<const Sent*> found;
    for (const Sent& sent : _sent) {
        if (sent.Path() == path) found.push_back(&sent);
    }
    return found;
}

const ScriptedHttpClient::Sent& ScriptedHttpClient::Last(std::string_view path) const {
    const auto found = To(path);
    if (found.empty()) throw std::logic_error(fmt::format("Nothing was sent to {}", path));
    return *found.back();
}

void ScriptedHttpClient::Poll() {
    // Completion callbacks may send again: answer only what was scheduled before this poll.
    std::vector<HttpTransferHandle> due;
    for (Sent& sent : _sent) {
        if (!sent.Scheduled || sent.Transfer->IsDone()) continue;
        HttpResponse& response = sent.Transfer->Response;
        response.Status = sent.Scheduled->Status;
        response.Body = sent.Scheduled->Body;
        response.ContentType = "application/json";
        // Status 0 stands for no connection. It and 400 upwards get an error text, which makes the
        // transfer fail below: 404 without a scripted one becomes HTTP/1.1 404. For other codes a
        // scripted error is not used.
        if (response.Status == 0) {
            response.Error =
                sent.Scheduled->Error.empty() ? "Could not connect to server" : sent.Scheduled->Error;
        } else if (response.Status >= 400) {
            response.Error = sent.Scheduled->Error.empty() ? fmt::format("HTTP/1.1 {}", response.Status)
                                                           : sent.Scheduled->Error;
        }
        sent.Scheduled.reset();
        due.push_back(sent.Transfer);
    }
    for (const auto& transfer : due) {
        if (transfer->Response.Error.empty()) {
            transfer->Succeed();
        } else {
            transfer->Fail(transfer->Response.Error);
        }
    }
}

}  // namespace Quimbel::Testing
