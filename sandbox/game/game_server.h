#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/clock.h"
#include "sandbox/core/script.h"

namespace Quimbel::Sandbox {

class World;
class Catalogue;
struct Customer;
struct Machine;

// One client connection as the game server sees it: a WebSocket or an in-memory carrier.
class Peer {
public:
    virtual ~Peer() = default;
    // Queues one message. Must neither block nor call back into the server.
    virtual void Send(std::string text) = 0;
    // Closes the connection once what was sent has gone out.
    virtual void Close() = 0;
};

// The game server's logic: one JSON message per frame in, the replies and pushes out. It runs on one
// thread at a time; the carriers take care of that.
class GameServer {
public:
    GameServer(World& world, const Catalogue& catalogue, Clock clock, std::uint64_t seed);
    ~GameServer();

    // A client has connected. The connection needs no login to be accepted.
    int Open(std::shared_ptr<Peer> peer);
    void Receive(int connection, std::string_view text);
    // The connection is gone (closed by either side); unknown ids are ignored.
    void Closed(int connection);
    // Sends the late replies that are due and lets the computer players spin.
    void Tick();

    // Scripting, for tests and for the other server.
    void ScriptSpin(SpinOutcome outcome);
    Faults& ScriptedFaults() { return _faults; }
    void Push(const std::string& customerId, const std::string& command, const nlohmann::json& record);
    void PushText(const std::string& customerId, std::string text);
    void Kick(const std::string& customerId, const std::string& reason);
    void Drop(const std::string& customerId);
    // Credits a bonus that the client adds to its balance itself, and tells it with "shhe".
    void GrantBonus(const std::string& customerId, std::int64_t amount, int commandType);
    // Tells the customer's connections the absolute balance ("smu").
    void MoneyUpdate(const std::string& customerId);
    // Announces maintenance to every connection, or its end.
    void Maintenance(bool enable, const std::string& message, int seconds);
    bool IsConnected(const std::string& customerId) const;

private:
    struct Connection {
        std::shared_ptr<Peer> Carrier;
        std::string CustomerId;  // empty until a login
        int RoomId = 0;
        int Seat = 0;
    };
    struct Bot {
        int UserId = 0;
        std::string Name, FullName;
        std::string Picture;  // its address, or empty
        double NextSpin = 0;
        double NextChat = 0;
        double LeaveAt = 0;  // 0 until a person is in the room
    };
    struct Room {
        const Quimbel::Sandbox::Machine* Slot = nullptr;
        std::map<int, int> Seats;  // seat -> connection id; bots are not in it
        std::map<int, Bot> Bots;   // seat -> computer player
        int Counter = 0;
        std::int64_t Jackpot = 0;
        double NextArrival = 0;  // 0: nobody is on the way
        int Visits = 0;          // computer players seated so far, for their ids and names
    };
    struct Late {
        double Due = 0;
        int ConnectionId = 0;
        std::string Text;
    };

    // game_server.cpp: connections, login, dispatch and the way out.
    void Dispatch(int id, Connection& connection, const nlohmann::json& message);
    void Login(int id, Connection& connection, const nlohmann::json& message);
    void Extension(int id, Connection& connection, const std::string& command, const nlohmann::json& params);
    void Send(int id, const std::string& kind, const nlohmann::json& message);
    void SendExt(int id, const std::string& command, const nlohmann::json& record);
    void SendError(int id, const std::string& title, const std::string& message);
    void Deliver(int id, std::string text);
    void End(int id, std::optional<std::string> reason);
    std::vector<int> ConnectionsOf(const std::string& customerId) const;
    Customer* CustomerOf(const Connection& connection);

    // rooms.cpp
    void Join(int id, Connection& connection, const nlohmann::json& params);
    void Leave(int id, Connection& connection, bool tellClient);
    void PublicMessage(int id, Connection& connection, const nlohmann::json& message);
    void BotChat(Room& room);
    void SeatBots(Room& room);
    Bot NewBot(Room& room);
    void BotVisits(Room& room);
    void SendRoomVars(Room& room, const std::vector<std::string>& changed);
    void Broadcast(Room& room, const std::string& kind, const nlohmann::json& message, int except = 0);
    nlohmann::json RoomMessage(const Room& room);
    nlohmann::json RoomVars(const Room& room);
    nlohmann::json SeatStructure(const Room& room);
    nlohmann::json PersonAt(const Room& room, int seat);
    Room* RoomOf(const Connection& connection);

    // spins.cpp
    void Spin(int id, Connection& connection, const nlohmann::json& params);
    void PaidSpin(int id, Connection& connection, Room& room, Customer& customer, std::int64_t betPerLine,
                  std::int64_t lines, const SpinOutcome& script);

    void BotSpins(Room& room);
    SpinOutcome MakeOutcome(std::int64_t totalBet, const Machine& machine);
    void AfterSpin(Room& room, int seat, std::int64_t totalBet, std::int64_t jackpotWon,
                   const Customer* customer);
    nlohmann::json SpinRecord(const SpinOutcome& outcome, const Machine& machine, std::int64_t jackpot);
    nlohmann::json FreeSpinRecords(const SpinOutcome& outcome, const Machine& machine);
    std::vector<std::string> Grid(const Machine& machine, bool winning);

    // bonuses.cpp
    void HourlyBonus(int id, Customer& customer);
    void ScratchCard(int id, Customer& customer);
    void HourlyTimer(int id, const Customer& customer);
    void Lottery(int id, const Customer& customer);
    void Tournament(int id, Connection& connection, const Customer& customer);
    void Contest(int id, const nlohmann::json& params);
    void Jewels(int id, const nlohmann::json& params);
    void RoomBonus(int id, Connection& connection, Customer& customer);
    void Profile(int id, const nlohmann::json& params);
    void TvRoomBet(int id, const nlohmann::json& params);

    World& _world;
    const Catalogue& _catalogue;
    Clock _clock;
    std::mt19937_64 _random;
    int _nextConnection = 1;
    std::map<int, Connection> _connections;
    std::map<int, Room> _rooms;  // by room id
    std::deque<SpinOutcome> _scriptedSpins;
    Faults _faults;
    std::vector<Late> _late;
    std::map<std::string, int> _tickets;  // lottery tickets of the run, by customer id
};

}  // namespace Quimbel::Sandbox
