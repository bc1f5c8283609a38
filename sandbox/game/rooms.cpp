// Rooms: a machine is a room with seats; computer players keep some of them.
#include <nlohmann/json.hpp>

#include "sandbox/core/catalogue.h"
#include "sandbox/core/world.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/records.h"
#include "sandbox/hosts.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

constexpr std::size_t MaxMessage = 500;
// Computer players have no wallet, so PersonAt reports this fixed figure. The spin code has a
// constant of its own with the same value; change both together, or a seat shows one balance on
// entering and another after a spin.
constexpr std::int64_t BotMoney = 25'000'000;
// The base of the computer players' ids. Each room has a block of 1000 above it, so ids of
// neighbouring rooms stay apart while a room counts fewer than 1000 visits.
constexpr int BotUserIds = 900'000;
const char* const BotNames[] = {"Ava", "Max", "Lena", "Theo", "Maya", "Oscar", "Iris", "Noah"};

// The room-message form of a seat's player.
constexpr int EmojiKeys = 16;  // the size of the clients' emoji set

// Works on the record PersonAt returns and throws if that is null, so callers that walk over all
// seats test for null first.
json UserOf(const json& vo) {
    return Records::User({.UserId = vo.at("userId").get<int>(),
                          .Name = vo.at("name").get<std::string>(),
                          .Seat = vo.at("seatNum").get<int>()});
}

}  // namespace

// With 5 seats and 2 bots, seats 5 and 4 are taken. Nothing is broadcast here, and no leaving time
// is set: Join plans the departures.
void GameServer::SeatBots(Room& room) {
    const auto& machine = *room.Slot;
    for (int k = 0; k < machine.Bots; ++k) {
        const int seat = machine.Seats - k;  // from the far end, so the first seats stay free for players
        room.Bots[seat] = NewBot(room);
    }
}

// Every visit is a new computer player; every other one has a picture of its own.
GameServer::Bot GameServer::NewBot(Room& room) {
    // The visit number drives everything that differs between bots. In room 3, visit 2 gives id
    // 903002, the name at index (3 + 2) % 8 = 5, "Oscar", and the picture player-2.svg; odd visits
    // get no picture.
    const int k = room.Visits++;
    Bot bot;
    bot.UserId = BotUserIds + room.Slot->RoomId * 1000 + k;
    bot.Name = "bot" + std::to_string(bot.UserId);
    bot.FullName = BotNames[(room.Slot->RoomId + k) % std::size(BotNames)];
    if (k % 2 == 0) bot.Picture = PictureAddress("player-" + std::to_string(k % 8) + ".svg");
    return bot;
}

// While a person plays, computer players stand up now and then, and others sit down in free seats.
void GameServer::BotVisits(Room& room) {
    const double now = _clock();
    // The loop header has no increment because erase() already returns the next entry. A LeaveAt
    // of 0 means that no departure is planned, so such a bot stays.
    for (auto it = room.Bots.begin(); it != room.Bots.end();) {
        if (it->second.LeaveAt == 0 || it->second.LeaveAt > now) {
            ++it;
            continue;
        }
        // Copied before the erase, which invalidates the iterator; the messages below still need
        // both values.
        const int seat = it->first, userId = it->second.UserId;
        it = room.Bots.erase(it);
        const auto stand = Records::Make(
            Records::Ext("responses.user.UserStandResponse"),
            {{"response",
              Records::Make(
                  Records::Ext("vo.UserStandVO"),
                  {{"userId", userId}, {"seatNum", seat}, {"moneyOnSeat", 0}, {"experience", 0}})}});
        Broadcast(room, "ust", {{"t", "ext"}, {"cmd", "ust"}, {"params", stand}});
        Broadcast(room, "userExit", {{"t", "userExit"}, {"room", room.Slot->RoomId}, {"user", userId}});
        // One arrival is pending at a time, however many bots stood up in this pass; a time
        // already set is kept.
        if (room.NextArrival == 0)
            room.NextArrival = now + std::uniform_real_distribution<double>(8, 20)(_random);
    }
    if (room.NextArrival == 0 || room.NextArrival > now) return;
    // Cleared before the checks below, so an arrival that finds no seat is dropped and the next
    // departure plans a new one.
    room.NextArrival = 0;
    // Searches from the far end as SeatBots does, keeping the low seats free for people. Ending at
    // 0 means that no seat is free.
    int seat = room.Slot->Seats;
    while (seat > 0 && (room.Seats.contains(seat) || room.Bots.contains(seat))) --seat;
    if (seat == 0 || static_cast<int>(room.Bots.size()) >= room.Slot->Bots) return;
    Bot bot = NewBot(room);
    bot.NextSpin = now + 3;
    bot.LeaveAt = now + std::uniform_real_distribution<double>(60, 150)(_random);
    // Has to be stored before PersonAt runs, which looks the bot up by its seat in room.Bots.
    room.Bots[seat] = bot;
    const auto person = PersonAt(room, seat);
    Broadcast(room, "userEnter", {{"t", "userEnter"}, {"room", room.Slot->RoomId}, {"user", UserOf(person)}});
    const auto sit = Records::Make(Records::Ext("responses.user.UserSitResponse"), {{"user", person}});
    Broadcast(room, "us", {{"t", "ext"}, {"cmd", "us"}, {"params", sit}});
}

// Leave sets RoomId to 0 and relies on this lookup then finding nothing, so no machine may use 0
// as its room id.
GameServer::Room* GameServer::RoomOf(const Connection& connection) {
    const auto found = _rooms.find(connection.RoomId);
    return found == _rooms.end() ? nullptr : &found->second;
}

// Checks the name first, then gives up the old seat, takes the lowest free one and announces it.
// The connection needs its customer by then, because PersonAt returns null without one and UserOf
// throws on null.
void GameServer::Join(int id, Connection& connection, const json& params) {
    const std::string name =
        params.contains("0") && params["0"].is_string() ? params["0"].get<std::string>() : "";
    const Machine* machine = _catalogue.FindByServerName(name);
    if (!machine)
        return Send(id, "roomJoinError", {{"t", "roomJoinError"}, {"message", "No room " + name + "."}});
    // Done before the seat search, so that someone rejoining the same room frees their own seat
    // first. No balance is sent, as the client is only changing rooms. If the new room turns out
    // to be full, the connection is left without a room.
    Leave(id, connection, false);
    auto& room = _rooms.at(machine->RoomId);
    int seat = 1;
    while (seat <= machine->Seats && (room.Seats.contains(seat) || room.Bots.contains(seat))) ++seat;
    if (seat > machine->Seats) {
        return Send(id, "roomJoinError", {{"t", "roomJoinError"}, {"message", "The room is full."}});
    }
    // The room maps the seat to the connection and the connection remembers its room and seat.
    // Both sides are set before any message is built, since PersonAt finds the newcomer through
    // room.Seats.
    room.Seats[seat] = id;
    connection.RoomId = machine->RoomId;
    connection.Seat = seat;
    for (auto& [botSeat, bot] : room.Bots) {
        // The seat number staggers the first spins: the bot on seat 4 waits 8 seconds, the one on
        // seat 5 waits 9. Each new player restarts this wait.
        bot.NextSpin = _clock() + 4 + botSeat;
        // Only bots without a leaving time get one, so further joins do not put off a departure.
        if (bot.LeaveAt == 0)
            bot.LeaveAt = _clock() + std::uniform_real_distribution<double>(40, 120)(_random);
    }

    const auto me = PersonAt(room, seat);
    // The newcomer gets the room before the seat records that refer to it. The others get only the
    // newcomer's entry and seat, which is why `id` is excluded from both broadcasts.
    Send(id, "roomJoin", {{"t", "roomJoin"}, {"room", RoomMessage(room)}});
    const auto sit = Records::Make(Records::Ext("responses.user.UserSitResponse"), {{"user", me}});
    SendExt(id, "us", sit);
    SendExt(id, "sstruct", SeatStructure(room));
    Broadcast(room, "userEnter", {{"t", "userEnter"}, {"room", room.Slot->RoomId}, {"user", UserOf(me)}}, id);
    Broadcast(room, "us", {{"t", "ext"}, {"cmd", "us"}, {"params", sit}}, id);
}

// Does nothing for a connection without a room, so a repeated call is harmless. The seat is freed
// before the broadcasts, which therefore reach only those who stay.
void GameServer::Leave(int id, Connection& connection, bool tellClient) {
    Room* room = RoomOf(connection);
    if (!room) return;
    room->Seats.erase(connection.Seat);
    const Customer* customer = CustomerOf(connection);
    const int userId = customer ? customer->UserId : 0;
    const int seat = connection.Seat;
    connection.RoomId = 0;
    connection.Seat = 0;
    const auto stand = Records::Make(
        Records::Ext("responses.user.UserStandResponse"),
        {{"response",
          Records::Make(Records::Ext("vo.UserStandVO"),
                        {{"userId", userId}, {"seatNum", seat}, {"moneyOnSeat", 0}, {"experience", 0}})}});
    Broadcast(*room, "ust", {{"t", "ext"}, {"cmd", "ust"}, {"params", stand}});
    Broadcast(*room, "userExit", {{"t", "userExit"}, {"room", room->Slot->RoomId}, {"user", userId}});
    // The client counts its wins itself while seated; on the way out it takes the server's balance.
    if (tellClient && customer) SendExt(id, "smu", Records::MoneyUpdate(customer->Balance));
}

void GameServer::PublicMessage(int, Connection& connection, const json& message) {
    Room* room = RoomOf(connection);
    // The json() default lets a value of the wrong type come back for the is_string() test; a
    // string default would make value() throw on a number. Missing, non-string and empty texts are
    // all ignored.
    const auto text = message.value("text", json()).is_string() ? message["text"].get<std::string>() : "";
    if (!room || text.empty()) return;
    Broadcast(*room, "pubmsg",
              {{"t", "pubmsg"},
               {"room", room->Slot->RoomId},
               {"sender", UserOf(PersonAt(*room, connection.Seat))},
               {"text", text.substr(0, MaxMessage)}});
}

// Now and then a computer player sends an emoji key, or nudges the room with its own seat number.
void GameServer::BotChat(Room& room) {
    const double now = _clock();
    for (auto& [seat, bot] : room.Bots) {
        // A NextChat of 0 means not planned yet. The first call only sets a time 8 to 30 seconds
        // ahead, so bots do not all chat at once.
        if (bot.NextChat == 0) bot.NextChat = now + std::uniform_real_distribution<double>(8, 30)(_random);
        if (bot.NextChat > now) continue;
        bot.NextChat = now + std::uniform_real_distribution<double>(20, 60)(_random);
        // One of five equally likely values, so about every fifth message is a nudge. Seat 4 then
        // sends "Nudge_4"; otherwise the text is a key from "0" to "15", both bounds being
        // inclusive.
        const bool nudge = std::uniform_int_distribution<int>(0, 4)(_random) == 0;
        const std::string text =
            nudge ? "Nudge_" + std::to_string(seat)
                  : std::to_string(std::uniform_int_distribution<int>(0, EmojiKeys - 1)(_random));
        Broadcast(room, "pubmsg",
                  {{"t", "pubmsg"},
                   {"room", room.Slot->RoomId},
                   {"sender", UserOf(PersonAt(room, seat))},
                   {"text", text}});
    }
}

// `except` is a connection id, not a seat. The ids are collected first, so the sending loop does
// not depend on room.Seats staying unchanged. Bots are not in that map and receive nothing.
void GameServer::Broadcast(Room& room, const std::string& kind, const json& message, int except) {
    std::vector<int> ids;
    for (const auto& [seat, connection] : room.Seats) {
        if (connection != except) ids.push_back(connection);
    }
    for (int id : ids) Send(id, kind, message);
}

// Sends the full set of variables every time; `changed` only names those that moved.
void GameServer::SendRoomVars(Room& room, const std::vector<std::string>& changed) {
    Broadcast(
        room, "roomVars",
        {{"t", "roomVars"}, {"room", room.Slot->RoomId}, {"vars", RoomVars(room)}, {"changed", changed}});
}

json GameServer::RoomVars(const Room& room) {
    json vars = json::object();
    if (room.Slot->RoomBonusTotal > 0) {
        // Counter and goal travel as one text, such as "12,50" for 12 spins counted out of 50.
        vars["p"] = std::to_string(room.Counter) + "," + std::to_string(room.Slot->RoomBonusTotal);
    }
    if (room.Slot->JackpotSeed > 0) vars["JackPot"] = room.Jackpot;
    return vars;
}

json GameServer::RoomMessage(const Room& room) {
    json users = json::array();
    for (int seat = 1; seat <= room.Slot->Seats; ++seat) {
        const auto person = PersonAt(room, seat);
        if (person.is_null()) continue;
        users.push_back(UserOf(person));
    }
    return {{"id", room.Slot->RoomId},
            {"name", room.Slot->ServerName},
            {"groupId", "slots"},
            {"vars", RoomVars(room)},
            {"users", users}};
}

json GameServer::SeatStructure(const Room& room) {
    json seats = json::array();
    for (int seat = 1; seat <= room.Slot->Seats; ++seat) {
        auto person = PersonAt(room, seat);
        if (person.is_null()) continue;
        // The seat's money and experience are read back from the player's record. operator[] would
        // quietly insert null for an unknown key, so these names must match those in UserVO.
        seats.push_back(Records::Make(Records::Ext("vo.UserSeatVO"), {{"user", person},
                                                                      {"seatNum", seat},
                                                                      {"moneyOnSeat", person["moneyOnSeat"]},
                                                                      {"experience", person["experience"]}}));
    }
    return Records::Make(Records::Ext("responses.seat.SeatStructureResponse"), {{"userSeats", seats}});
}

// The seat's player as a UserVO record, or null for an empty seat.
json GameServer::PersonAt(const Room& room, int seat) {
    Records::Person person{.RoomId = room.Slot->RoomId, .Seat = seat};
    if (const auto bot = room.Bots.find(seat); bot != room.Bots.end()) {
        person.UserId = bot->second.UserId;
        person.Name = bot->second.Name;
        person.FullName = bot->second.FullName;
        person.Balance = BotMoney;
        person.Picture = bot->second.Picture;
        return Records::UserVO(person);
    }
    const auto taken = room.Seats.find(seat);
    if (taken == room.Seats.end()) return nullptr;
    // at() throws for an unknown connection, so a connection has to leave its room before it is
    // removed from _connections.
    const Customer* customer = CustomerOf(_connections.at(taken->second));
    if (!customer) return nullptr;
    person.UserId = customer->UserId;
    person.Name = customer->Id;
    person.FullName = customer->Name;
    person.Balance = customer->Balance;
    person.Experience = customer->Experience;
    return Records::UserVO(person);
}

}  // namespace Quimbel::Sandbox
