/*
 * Answers HTTP requests for the gateway's and the content host's names by calling the sandbox's
 * logic directly, with no socket. Send only queues a transfer. Poll pumps the core, polls the
 * wrapped client, has Answer work out a reply for each new entry under the core's lock, and lets
 * Complete fill in the transfer once its due time has come. Entries that are not due go back into
 * the queue, so a delayed reply arrives only if Poll keeps being called.
 */
#include <deque>

#include "sandbox/carriers/memory_carriers.h"
#include "sandbox/core/core.h"

namespace Quimbel::Sandbox {
namespace {

struct Target {
    std::string Host, Path;  // the path with its query
};

std::optional<Target> Split(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    url.remove_prefix(scheme + 3);
    const auto slash = url.find('/');
    auto authority = url.substr(0, slash);
    return Target{std::string(authority.substr(0, authority.find(':'))),
                  slash == std::string_view::npos ? "/" : std::string(url.substr(slash))};
}

class MemoryHttpClient : public HttpClient {
public:
    MemoryHttpClient(std::shared_ptr<Core> core, std::unique_ptr<HttpClient> others)
        : _core(std::move(core)), _others(std::move(others)) {}

    HttpTransferHandle Send(HttpRequest request) override {
        const auto target = Split(request.Url);
        if (_others &&
            (!target || (target->Host != _core->Names.Gateway && target->Host != _core->Names.Content)))
            return _others->Send(std::move(request));
        auto transfer = std::make_shared<HttpTransfer>();
        transfer->Request = std::move(request);
        _waiting.push_back({transfer, target ? target->Path : "", !target, 0, false});
        return transfer;
    }

    void Poll() override {
        Pump(*_core);
        if (_others) _others->Poll();
        // Only what was sent before this poll is answered in it.
        auto waiting = std::exchange(_waiting, {});
        const double now = _core->Time();
        // The loop walks a local queue, so a Send made while a transfer completes goes into the
        // fresh _waiting and cannot disturb it.
        for (auto& entry : waiting) {
            if (!entry.Handled) Answer(entry, now);
            // With Paced 4, Due 10 and now 7, the progress is 1 - 3 / 4 = 0.25.
            if (entry.Paced > 0 && entry.Due > now)
                entry.Transfer->Progress = static_cast<float>(1 - (entry.Due - now) / entry.Paced);
            if (entry.Handled && entry.Due <= now) {
                Complete(entry);
            } else {
                _waiting.push_back(std::move(entry));
            }
        }
    }

    void MapHost(const std::string& host, int port) override {
        if (_others) _others->MapHost(host, port);
    }

private:
    struct Waiting {
        HttpTransferHandle Transfer;
        std::string Path;
        bool Unreachable = false;
        double Due = 0;
        double Paced = 0;  // the seconds a paced body takes to come, from its answer to its due time
        bool Handled = false;
        GatewayReply Reply;
    };

    void Answer(Waiting& entry, double now) {
        // Set before anything else, so the logic sees a request once, however many polls its reply
        // then waits.
        entry.Handled = true;
        if (entry.Unreachable) return;
        const auto& request = entry.Transfer->Request;
        std::lock_guard lock(_core->Lock);
        if (ContentHost::Serves(entry.Path)) {
            entry.Reply = _core->Content->Handle(entry.Path);
            if (entry.Reply.BytesPerSecond > 0 && !entry.Reply.Body.empty()) {
                // A body of 500,000 bytes at 250,000 a second is due 2 seconds after its answer.
                entry.Paced = static_cast<double>(entry.Reply.Body.size()) / entry.Reply.BytesPerSecond;
                entry.Due = now + entry.Paced;
            }
            return;
        }
        entry.Reply = _core->Gate->Handle(
            ParseGatewayRequest(request.Method, entry.Path, request.Body, request.ContentType));
        // Only a late reply moves the due time. A dropped one keeps 0, so Complete fails it in the
        // same poll.
        if (entry.Reply.Scripted && entry.Reply.Scripted->What == Fault::Kind::Late)
            entry.Due = now + entry.Reply.Scripted->Seconds;
    }

    static void Complete(Waiting& entry) {
        auto& transfer = *entry.Transfer;
        if (entry.Unreachable || (entry.Reply.Scripted && entry.Reply.Scripted->What == Fault::Kind::Drop)) {
            transfer.Response.Error =
                entry.Unreachable ? "No server answers at that address" : "The connection was closed";
            return transfer.Fail(transfer.Response.Error);
        }
        transfer.Response.Status = entry.Reply.Status;
        transfer.Response.Body = std::move(entry.Reply.Body);
        transfer.Response.ContentType = entry.Reply.ContentType;
        transfer.Progress = 1;
        transfer.Succeed();
    }

    std::shared_ptr<Core> _core;
    std::unique_ptr<HttpClient> _others;
    std::deque<Waiting> _waiting;
};

}  // namespace

std::unique_ptr<HttpClient> MakeMemoryHttpClient(std::shared_ptr<Core> core,
                                                 std::unique_ptr<HttpClient> others) {
    return std::make_unique<MemoryHttpClient>(std::move(core), std::move(others));
}

}  // namespace Quimbel::Sandbox
