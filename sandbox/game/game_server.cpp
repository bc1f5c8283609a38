/*
 * Answers the sandbox's clients over whatever carrier hands in their text frames. A frame runs
 * from Receive through ReadFrame to Dispatch, which settles login and logout and passes an "ext"
 * message to Extension, where the command string picks the handler. Replies go back through Send,
 * where a scripted fault can swallow, garble or delay them, to Deliver, which looks the carrier up
 * by connection id. Delayed replies wait in _late for Tick, so a caller has to keep ticking. They
 * hold an id instead of a pointer, so one whose connection has gone finds nobody.
 */
#include "sandbox/game/game_server.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/engine/base/log.h"
#include "sandbox/core/catalogue.h"
#include "sandbox/core/world.h"
#include "sandbox/game/records.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

constexpr std::size_t MaxFrame = 1 << 20;
constexpr int MaxDepth = 32;
constexpr const char* Zone = "slotZ";

// Reads one frame as the byte format allows it: at most 1 MiB, nested at most 32 levels.
std::optional<json> ReadFrame(std::string_view text) {
    if (text.size() > MaxFrame) return std::nullopt;
    bool tooDeep = false;
    auto message = json::parse(
        text,
        [&tooDeep](int depth, json::parse_event_t, json&) {
            // Returning false only makes the parser leave that value out, which could let a
            // trimmed frame through; the flag lets the check below refuse the whole frame.
            if (depth > MaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    // With exceptions off, broken JSON comes back as a discarded value. Dispatch relies on getting
    // an object, since value() throws on other JSON types.
    if (tooDeep || message.is_discarded() || !message.is_object()) return std::nullopt;
    return message;
}

// A missing key and a value that is not a string both give an empty string, so a malformed field
// fails the caller's comparison instead of throwing.
std::string Text(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

GameServer::GameServer(World& world, const Catalogue& catalogue, Clock clock, std::uint64_t seed)
    : _world(world), _catalogue(catalogue), _clock(std::move(clock)), _random(seed) {
    for (const auto& machine : _catalogue.Machines()) {
        auto& room = _rooms[machine.RoomId];
        // A pointer, not a copy: the machine must outlive the room.
        room.Slot = &machine;
        room.Jackpot = machine.JackpotSeed;
        SeatBots(room);
    }
}

GameServer::~GameServer() = default;

int GameServer::Open(std::shared_ptr<Peer> peer) {
    // Ids start at 1 and are not reused, so a late reply cannot reach a newer connection, and 0
    // stays free to mean no connection.
    const int id = _nextConnection++;
    _connections[id].Carrier = std::move(peer);
    return id;
}

void GameServer::Receive(int id, std::string_view text) {
    const auto found = _connections.find(id);
    if (found == _connections.end()) return;
    const auto message = ReadFrame(text);
    if (!message) {
        Log::Warning("The sandbox's game server dropped a frame that it could not read");
        return;
    }
    Dispatch(id, found->second, *message);
}

void GameServer::Closed(int id) {
    const auto found = _connections.find(id);
    if (found == _connections.end()) return;
    // Leave still needs the connection's data, so it comes before the erase. A second call for the
    // same id stops at the lookup above.
    Leave(id, found->second, false);
    _connections.erase(found);
}

void GameServer::Dispatch(int id, Connection& connection, const json& message) {
    const auto type = Text(message, "t");
    if (type == "login") return Login(id, connection, message);
    if (type == "logout") {
        Leave(id, connection, false);
        connection.CustomerId.clear();
        return;
    }
    // Login and logout are handled above this check; what follows can count on a customer id.
    if (connection.CustomerId.empty()) return SendError(id, "NOT LOGGED IN", "Please log in first.");
    if (type == "ext") {
        const auto params = message.value("params", json::object());
        return Extension(id, connection, Text(message, "cmd"), params.is_object() ? params : json::object());
    }
    if (type == "leave") return Leave(id, connection, true);
    if (type == "pubmsg") return PublicMessage(id, connection, message);
    Log::Warning("The sandbox's game server ignored a message of type \"" + type + "\"");
}

void GameServer::Login(int id, Connection& connection, const json& message) {
    Leave(id, connection, false);
    // Must happen before Kick below. If this connection still carried the same player's id, Kick
    // would find it too and erase the entry that this method goes on to write to.
    connection.CustomerId.clear();
    if (Text(message, "zone") != Zone) {
        return Send(id, "loginError", {{"t", "loginError"}, {"message", "Unknown zone."}});
    }
    Customer* customer = _world.Find(Text(message, "user"));
    if (!customer || !_world.CheckPassword(*customer, Text(message, "password"))) {
        return Send(id, "loginError", {{"t", "loginError"}, {"message", "Wrong user name or password."}});
    }
    // One session per player: an older connection of the same player is let go.
    Kick(customer->Id, "kick");
    connection.CustomerId = customer->Id;
    // The seconds left until the next hourly bonus: 60 if it is due at 500 and the clock shows
    // 440, and 0 rather than -20 once the clock shows 520.
    SendExt(id, "login", Records::Login(*customer, std::max(0.0, customer->NextHourly - _clock())));
    SendExt(id, "rBets", Records::RoomBets(_catalogue));
}

void GameServer::Extension(int id, Connection& connection, const std::string& command, const json& params) {
    // The customer is looked up again for each command, so an id that the world no longer knows is
    // answered like a missing login.
    Customer* customer = CustomerOf(connection);
    if (!customer) return SendError(id, "NOT LOGGED IN", "Please log in first.");
    if (command == "qaj") return Join(id, connection, params);
    if (command == "ss") return Spin(id, connection, params);
    // One command serves two bonuses: index 0 gets the scratch card, any other index the hourly
    // bonus.
    if (command == "qswr2")
        return customer->HourlyIndex == 0 ? ScratchCard(id, *customer) : HourlyBonus(id, *customer);
    if (command == "udata") return HourlyTimer(id, *customer);
    if (command == "ltrreq") return Lottery(id, *customer);
    if (command == "vtstste") return Tournament(id, connection, *customer);
    if (command == "contest_state") return Contest(id, params);
    if (command == "rude_jewels_state") return Jewels(id, params);
    if (command == "qupro") return Profile(id, params);
    if (command == "req_set_zelvo_bet") return TvRoomBet(id, params);
    if (command.starts_with("qrbon")) return RoomBonus(id, connection, *customer);
    if (command == "req_ping" || command == "qcam") return;
    SendError(id, "UNKNOWN REQUEST", "The request \"" + command + "\" is not known.");
}

void GameServer::Send(int id, const std::string& kind, const json& message) {
    if (const std::optional<Fault> fault = _faults.Next(kind)) {
        switch (fault->What) {
            case Fault::Kind::Lost:
            case Fault::Kind::Drop: return;
            case Fault::Kind::ServerError:  // the game server has no status: rubbish is the nearest
            // Keys are written in alphabetical order, so a "login" reply is cut to {"cmd":"logi
            // and then gets a control byte and a brace, which no JSON parser accepts.
            case Fault::Kind::Malformed: return Deliver(id, message.dump().substr(0, 12) + "\x01{");
            // With the clock at 100 and a delay of 3, the text is due at 103. Messages sent in the
            // meantime overtake it.
            case Fault::Kind::Late: _late.push_back({_clock() + fault->Seconds, id, message.dump()}); return;
        }
    }
    Deliver(id, message.dump());
}

// The command doubles as the fault kind, so a fault can be scripted for "smu" or "err" alone.
void GameServer::SendExt(int id, const std::string& command, const json& record) {
    Send(id, command, {{"t", "ext"}, {"cmd", command}, {"params", record}});
}

void GameServer::SendError(int id, const std::string& title, const std::string& message) {
    SendExt(id, "err", Records::Error(title, message, 1));
}

void GameServer::Deliver(int id, std::string text) {
    const auto found = _connections.find(id);
    if (found != _connections.end()) found->second.Carrier->Send(std::move(text));
}

void GameServer::Tick() {
    const double now = _clock();
    std::vector<Late> due;
    std::erase_if(_late, [&](Late& late) {
        if (late.Due > now) return false;
        due.push_back(std::move(late));
        return true;
    });
    // Entries are stored in the order they were sent, not the order they fall due: delays ending
    // at 5 and 3 go out as 3, 5. Equal times keep their sending order.
    std::ranges::stable_sort(due, {}, &Late::Due);
    for (auto& late : due) Deliver(late.ConnectionId, std::move(late.Text));
    for (auto& [roomId, room] : _rooms) {
        // Seats holds people only, so a room with nothing but computer players stands still.
        if (room.Seats.empty()) continue;
        BotVisits(room);
        BotSpins(room);
        BotChat(room);
    }
}

void GameServer::End(int id, std::optional<std::string> reason) {
    const auto found = _connections.find(id);
    if (found == _connections.end()) return;
    // Uses Deliver, not Send, so a scripted fault cannot swallow the reason. It has to precede
    // Close, and Closed comes last because it erases the entry behind found.
    if (reason) Deliver(id, json{{"t", "disconnect"}, {"reason", *reason}}.dump());
    found->second.Carrier->Close();
    Closed(id);
}

std::vector<int> GameServer::ConnectionsOf(const std::string& customerId) const {
    // Returns a copy of the ids because Kick and Drop erase connections while they loop over it.
    // An empty customer id matches nobody; otherwise it would match the connections that are not
    // logged in.
    std::vector<int> ids;
    for (const auto& [id, connection] : _connections) {
        if (!customerId.empty() && connection.CustomerId == customerId) ids.push_back(id);
    }
    return ids;
}

Customer* GameServer::CustomerOf(const Connection& connection) {
    return connection.CustomerId.empty() ? nullptr : _world.Find(connection.CustomerId);
}

bool GameServer::IsConnected(const std::string& customerId) const {
    return !ConnectionsOf(customerId).empty();
}

void GameServer::ScriptSpin(SpinOutcome outcome) {
    _scriptedSpins.push_back(std::move(outcome));
}

void GameServer::Push(const std::string& customerId, const std::string& command, const json& record) {
    for (int id : ConnectionsOf(customerId)) SendExt(id, command, record);
}

void GameServer::PushText(const std::string& customerId, std::string text) {
    // The text goes out as it is, without the "ext" wrapping and past the scripted faults.
    for (int id : ConnectionsOf(customerId)) Deliver(id, text);
}

void GameServer::Kick(const std::string& customerId, const std::string& reason) {
    for (int id : ConnectionsOf(customerId)) End(id, reason);
}

void GameServer::Drop(const std::string& customerId) {
    for (int id : ConnectionsOf(customerId)) End(id, std::nullopt);
}

void GameServer::GrantBonus(const std::string& customerId, std::int64_t amount, int commandType) {
    Customer* customer = _world.Find(customerId);
    if (!customer) return;
    // Credit first, so that availableMoney below is the balance after the bonus. A customer who is
    // not connected still gets the money, just no message.
    _world.Credit(*customer, amount);
    Push(customerId, "shhe",
         Records::Make(Records::Ext("responses.tournament.BonusEndResponse"),
                       {{"amount", amount},
                        {"availableMoney", customer->Balance},
                        {"experience", customer->Experience},
                        {"messageId", ""},
                        {"i", 1},
                        {"crownRank", 0},
                        {"luckyChips", 0},
                        {"cmdType", commandType},
                        {"piggy", 0}}));
}

void GameServer::MoneyUpdate(const std::string& customerId) {
    if (const Customer* customer = _world.Find(customerId)) {
        Push(customerId, "smu", Records::MoneyUpdate(customer->Balance));
    }
}

void GameServer::Maintenance(bool enable, const std::string& message, int seconds) {
    // The client gets this object as a string inside the record, hence the dump() below.
    const json data = {
        {"event_name", "under_maintenance"}, {"enable", enable}, {"message", message}, {"time", seconds}};
    const auto record =
        Records::Make(Records::Lum("model.responses.SfsPushResponse"), {{"data", data.dump()}});
    // Connections without a login are told as well.
    for (const auto& [id, connection] : _connections) SendExt(id, "res_notification", record);
}

}  // namespace Quimbel::Sandbox
