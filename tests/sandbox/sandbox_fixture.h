/*
 * Runs a sandbox inside the test process, on a simulated clock and a scratch save folder.
 * Restart() replaces the sandbox and its HTTP client but keeps the folder and the clock, so a test
 * can look at what was saved. HTTP calls go through Call(), which polls until the answer is there;
 * game-server messages go through a Client, whose replies gather in Received as the sandbox is
 * pumped. The usual path is GuestLogin(), then Seated() with its result, then Send() and Pump()
 * before reading Kinds() or Last().
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/content_folder.h"
#include "sandbox/core/digest.h"
#include "sandbox/sandbox.h"
#include "tests/test_support.h"

namespace Quimbel::Testing {

// A sandbox on a clock the test moves, saving into a scratch folder, spoken to through its in-memory
// carriers with literal client messages.
class SandboxTest : public ::testing::Test {
protected:
    using json = nlohmann::json;

    struct Login {
        std::string CustomerId, Signature, Token;
        bool IsNew = false;
    };

    // One game-server connection: what it sent and what came back.
    struct Client {
        std::unique_ptr<Net::GameServerTransport> Transport;
        std::vector<json> Received;
        bool Opened = false, Closed = false;

        void Send(const json& message) { Transport->Send(message.dump()); }
        // The received messages' kinds, "ext" replies by their command.
        std::vector<std::string> Kinds() const {
            std::vector<std::string> kinds;
            for (const auto& m : Received)
                kinds.push_back(m["t"] == "ext" ? m["cmd"].get<std::string>() : m["t"].get<std::string>());
            return kinds;
        }
        // Searches from the newest message back and gives null when the kind never came. The
        // pointer leads into Received, so a later message may leave it dangling; read it before
        // pumping again.
        const json* Last(const std::string& kind) const {
            for (auto it = Received.rbegin(); it != Received.rend(); ++it) {
                const auto k = (*it)["t"] == "ext" ? (*it)["cmd"] : (*it)["t"];
                if (k == kind) return &*it;
            }
            return nullptr;
        }
    };

    SandboxTest() { Restart(); }

    void Restart() {
        // The old sandbox has to be gone before the new one is built, or two would share the save
        // folder for a moment.
        _sandbox.reset();
        // The clock is read through this fixture, so Advance() reaches a running sandbox without a
        // restart. The fixed seed starts each sandbox from the same random state.
        _sandbox = std::make_unique<Sandbox::Sandbox>(
            Sandbox::Options{.SaveFolder = _folder.Path(), .Time = [this] { return _now; }, .Seed = 7});
        // _catalogue stays empty until EditMachines() sets it; from then on each later Restart()
        // keeps using the edited copy.
        _sandbox->Open(_catalogue.empty() ? ContentFolder() / "sandbox" : _catalogue);
        _http = _sandbox->MakeHttpClient();
    }

    // Restarts on a copy of the catalogue whose machine list EDIT has changed; the machines' data
    // files and pictures stay the content's.
    void EditMachines(const std::function<void(json&)>& edit) {
        for (const char* shared : {"machines", "pictures"}) {
            // Creating a link that already exists would throw, so the check lets a test edit the
            // machines more than once.
            if (!std::filesystem::exists(_edited.Path() / shared))
                std::filesystem::create_directory_symlink(ContentFolder() / shared, _edited.Path() / shared);
        }
        _catalogue = _edited.Path() / "sandbox";
        std::filesystem::create_directories(_catalogue);
        // The files are copied again on each call, so an edit starts from the content's list and
        // not from the previous edit.
        for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "sandbox"))
            std::filesystem::copy_file(file.path(), _catalogue / file.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        json machines = json::parse(std::ifstream(_catalogue / "machines.json"));
        edit(machines);
        // The temporary stream closes at the end of this statement, which puts the text on disk
        // before Restart() opens the catalogue.
        std::ofstream(_catalogue / "machines.json") << machines.dump();
        Restart();
    }

    Sandbox::Sandbox& Box() { return *_sandbox; }
    void Advance(double seconds) { _now += seconds; }
    void Pump() { _sandbox->Pump(); }

    std::string GuestToken(const std::string& device) {
        const auto texts = Sandbox::BuildGuestTokenTexts();
        return Sandbox::Md5Hex(texts.Prefix + device + texts.Suffix);
    }

    HttpResponse Call(HttpRequest request) {
        auto transfer = _http->Send(std::move(request));
        // Waits in simulated time only: at most 100 polls with 0.1 seconds after each unfinished
        // one, so about 10 seconds on the clock. A call answered at the first poll moves the clock
        // not at all. One that never finishes fails the expectation below.
        for (int poll = 0; poll < 100 && !transfer->IsDone(); ++poll) {
            _http->Poll();
            if (!transfer->IsDone()) Advance(0.1);
        }
        EXPECT_TRUE(transfer->IsDone());
        return transfer->Response;
    }
    HttpResponse Get(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query) {
        return Call({.Url = "https://" + Box().AnsweredHosts().Gateway + "/" + path + "?" + Form(query)});
    }
    HttpResponse Post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& form) {
        return Call({.Method = "POST",
                     .Url = "https://" + Box().AnsweredHosts().Gateway + "/" + path,
                     .Body = Form(form),
                     .ContentType = "application/x-www-form-urlencoded"});
    }
    static std::string Form(const std::vector<std::pair<std::string, std::string>>& fields) {
        std::string text;
        for (const auto& [key, value] : fields) {
            // Fields {"a", "b c"} and {"d", "e"} become a=b%20c&d=e; the separator is left out
            // only while the text is still empty.
            text += (text.empty() ? "" : "&") + Encode(key) + "=" + Encode(value);
        }
        return text;
    }
    static std::string Encode(const std::string& value) {
        std::string out;
        // The byte must be unsigned: std::isalnum is undefined for negative values, and a UTF-8
        // letter such as é has to come out as its two bytes, %C3%A9.
        for (unsigned char c : value) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += fmt::format("%{:02X}", c);
            }
        }
        return out;
    }
    static json Body(const HttpResponse& response) { return json::parse(response.Body); }

    Login GuestLogin(const std::string& device = "device-1") {
        const auto reply =
            Get("login", {{"id", device}, {"login_type", "guest"}, {"token", GuestToken(device)}});
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        const auto body = Body(reply);
        return {body["customer_id"], body["customer_signature"], body["gate_token"], body["is_new_user"]};
    }

    std::unique_ptr<Client> Connect() {
        auto client = std::make_unique<Client>();
        client->Transport = _sandbox->MakeTransport();
        // The callbacks keep this raw pointer. It stays valid when the unique_ptr is handed to the
        // caller, because the Client itself does not move on the heap.
        auto* c = client.get();
        client->Transport->Open(
            {.Host = Box().AnsweredHosts().GameServer.front()},
            {.Opened = [c](bool opened, std::string) { c->Opened = opened; },
             .Received = [c](std::string text) { c->Received.push_back(json::parse(text)); },
             .Closed = [c](std::string) { c->Closed = true; }});
        // The outcome of the opening is left in Opened unchecked, so a test may also connect where
        // it expects a refusal.
        Pump();
        return client;
    }

    static json LoginMessage(const Login& login, std::string password = "") {
        // An empty password stands for the right one, the MD5 of the signature. A test of a wrong
        // password has to pass some other non-empty text.
        if (password.empty()) password = Sandbox::Md5Hex(login.Signature);
        return {
            {"t", "login"},
            {"zone", "slotZ"},
            {"user", login.CustomerId},
            {"password", password},
            {"params", {{"version", "1.0.0"}, {"cv", 11}, {"cv2", 5}, {"login_type", 3}, {"force", false}}}};
    }
    static json Ext(const std::string& command, json params = json::object()) {
        return {{"t", "ext"}, {"cmd", command}, {"params", std::move(params)}};
    }

    // A guest logged in to both servers and seated at a machine.
    std::unique_ptr<Client> Seated(const Login& login, const std::string& room = "TreasureCove") {
        auto client = Connect();
        // Login and join are both sent before the one Pump(), and the login has to go first.
        // Nothing is checked here; a test that depends on the seat looks at the client's messages.
        client->Send(LoginMessage(login));
        client->Send(Ext("qaj", {{"0", room}, {"1", 100}}));
        Pump();
        return client;
    }

private:
    // Members are destroyed from the last up: the HTTP client, then the sandbox, then the clock it
    // reads and the folders it uses. Keep this order when adding a field.
    ScratchFolder _folder, _edited;
    std::filesystem::path _catalogue;
    double _now = 1'700'000'000;
    std::unique_ptr<Sandbox::Sandbox> _sandbox;
    std::unique_ptr<HttpClient> _http;
};

}  // namespace Quimbel::Testing
