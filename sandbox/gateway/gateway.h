#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/core/clock.h"
#include "sandbox/core/script.h"

namespace Quimbel::Sandbox {

class World;
class Catalogue;
class GameServer;
struct Customer;

using Fields = std::vector<std::pair<std::string, std::string>>;

// One HTTP request to the gateway, already taken apart: the path without its leading "/", the query
// and the form fields decoded.
struct GatewayRequest {
    std::string Method;
    std::string Path;
    Fields Query;
    Fields Form;
};

// Splits a request target ("/path?query") and a form body.
GatewayRequest ParseGatewayRequest(std::string method, std::string_view target, std::string_view body,
                                   std::string_view contentType);

// The pictures the gateway serves: the lottery's, and the computer players' ("player-0.svg" on); an
// empty text for any other name.
std::string Picture(std::string_view name);

struct GatewayReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::optional<Quimbel::Sandbox::Fault> Scripted;  // Drop or Late: the carrier's business
    std::int64_t BytesPerSecond = 0;                  // the carrier sends the body at this pace; 0: at once
};

// The gateway's logic: the login, the client log, the promotions and every "request" operation.
class Gateway {
public:
    Gateway(World& world, const Catalogue& catalogue, GameServer& gameServer, Clock clock,
            std::string guestPrefix, std::string guestSuffix);
    ~Gateway();

    GatewayReply Handle(const GatewayRequest& request);

    Faults& ScriptedFaults() { return _faults; }
    // While set, every login answers that the gateway is down for maintenance.
    void SetMaintenance(std::optional<std::pair<std::string, int>> messageAndSeconds);
    // The client-log lines received, each its fields as sent (the standard keys included).
    const std::deque<Fields>& ClientLog() const { return _clientLog; }

private:
    using Json = nlohmann::json;
    // gateway.cpp
    GatewayReply Route(const GatewayRequest& request, std::string& operation);
    std::string OperationOf(const GatewayRequest& request) const;
    GatewayReply Login(const GatewayRequest& request);
    GatewayReply ClientLogLine(const GatewayRequest& request);
    GatewayReply Promotions(const GatewayRequest& request, const std::string& customerId);
    GatewayReply Merge(const GatewayRequest& request);
    Customer* Authorise(const Fields& fields, const char* tokenKey, GatewayReply& refusal);
    // operations.cpp
    GatewayReply Operation(const std::string& operation, const GatewayRequest& request);
    Json Store(Customer& customer);
    Json VerifyPayment(Customer& customer, const Fields& form);
    Json Collect(Customer& customer, const std::string& operation, const Fields& form);
    Json FireWheel(Customer& customer, const std::string& operation);
    Json DailyWheel(Customer& customer);
    Json SmartLink(Customer& customer, const std::string& code);
    bool Once(const Customer& customer, const std::string& what);
    std::string Value(const Fields& fields, const std::string& key) const;

    World& _world;
    const Catalogue& _catalogue;
    GameServer& _gameServer;
    Clock _clock;
    std::string _guestPrefix, _guestSuffix;
    Faults _faults;
    std::optional<std::pair<std::string, int>> _maintenance;
    std::deque<Fields> _clientLog;
    // What the run remembers per customer id: decided wheel results, store bonus times, bought
    // spins, receipts and collections already made.
    std::map<std::string, std::int64_t> _dailyWheel, _fireSpin;
    std::map<std::string, int> _fireSpinsBought;
    std::map<std::string, double> _nextStoreBonus;
    std::map<std::string, std::vector<std::string>> _done;
};

}  // namespace Quimbel::Sandbox
