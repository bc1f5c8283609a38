#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <typeindex>
#include <vector>

#include "app/application.h"
#include "core/config/app_config.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "server/connection/base_server_connection.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/memory_carrier.h"
#include "tests/support/scripted_http_client.h"

namespace Quimbel::Testing {

// Made before the journey, which opens its connection as it starts.
struct CarrierHolder {
    MemoryCarrier carrier;
};

// The whole game with its game server in memory: the test accepts or refuses the connection the game
// opens at start, feeds it the server's messages and reads what the game sent.
class ConnectionJourney : protected CarrierHolder, public JourneyTest {
protected:
    ConnectionJourney() : JourneyTest(Options(carrier)) { BindGateway(); }

    // A journey afresh, the same carrier serving it.
    void Restart() {
        http.reset();
        journey.reset();
        journey = std::make_unique<Journey>(Options(carrier));
        BindGateway();
    }
    // The gateway's requests stay in the test, unanswered.
    void BindGateway() {
        http = std::make_unique<ScriptedHttpClient>(journey->GetEngine());
        journey->App().Project().BindInstance<HttpClient>(*http);
    }
    // The "message" of each client-log line sent so far, with its "username" when it has one.
    std::vector<std::string> ClientLog() const {
        std::vector<std::string> lines;
        for (const auto* sent : http->To("clientLog")) {
            lines.push_back(sent->Value("message").value_or("") +
                            (sent->Value("username") ? " " + *sent->Value("username") : ""));
        }
        return lines;
    }

    static Journey::Options Options(MemoryCarrier& carrier) {
        Journey::Options options;
        options.GameServer = [&carrier](Net::GameNetwork& network) {
            carrier.Serve(network, std::string(AppConfig::SfsProdAddress));
        };
        return options;
    }

    template <class T>
    T& Get() {
        return journey->App().Project().Get<T>();
    }
    BaseServerConnection& Connection() { return Get<BaseServerConnection>(); }
    SessionModel& Session() { return Get<SessionModel>(); }
    SlotMachineModel& Room() { return Get<SlotMachineModel>(); }

    // Accepts the connection being opened and lets the game hear of it.
    void Connect() {
        carrier.Accept();
        journey->Step();
    }
    // One extension message of the server, handed over at the end of the next frame.
    void Push(const std::string& command, const nlohmann::json& params) {
        nlohmann::json message{{"t", "ext"}, {"cmd", command}};
        if (!params.is_null()) message["params"] = params;
        carrier.Push(message.dump());
    }
    void PushRaw(const nlohmann::json& message) { carrier.Push(message.dump()); }
    // The game's messages since the last call, as JSON.
    std::vector<nlohmann::json> Sent() {
        std::vector<nlohmann::json> sent;
        for (const std::string& text : carrier.Take()) sent.push_back(nlohmann::json::parse(text));
        return sent;
    }
    // Every type published on the bus's type channel of these types, in order.
    template <class... T>
    void Record() {
        (EventsManager::Instance().Subscribe<T>([this](const T&) { published.emplace_back(typeid(T)); }),
         ...);
    }
    // The title of the dialog on screen, once it has come up.
    std::string DialogTitle(const std::string& dialog = "GenericDialog") {
        const std::string title = std::string(DialogRoot) + "/" + dialog + "/Panel/Title";
        journey->WaitFor(title, 2);
        return journey->Text(title);
    }

    std::unique_ptr<ScriptedHttpClient> http;
    std::vector<std::type_index> published;
};

}  // namespace Quimbel::Testing
