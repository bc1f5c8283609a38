/*
 * Builds the JSON records that the game server's replies carry. Values come in as plain arguments
 * or from a customer, a person or the catalogue, and leave as new json objects; no state is kept
 * and nothing is sent, so the builders can be called in any order. Apart from User, each record
 * builder takes its full class name from Ext and has Make stamp it on. The room code reads
 * UserVO's fields back by key, so a key renamed there has to change in its readers too.
 */
#include "sandbox/game/records.h"

#include <nlohmann/json.hpp>

#include "sandbox/core/catalogue.h"
#include "sandbox/core/world.h"

namespace Quimbel::Sandbox::Records {

using nlohmann::json;

// `fields` is the function's own copy. "$class" is added to it, or replaced if already present; a
// null value becomes an object with that single key, while an array or a plain value makes json
// throw.
json Make(const std::string& className, json fields) {
    fields["$class"] = className;
    return fields;
}

std::string Ext(const std::string& name) {
    return "com.vevuzudododu.extensions.model." + name;
}

std::string Lum(const std::string& name) {
    return "com.vevuzudododu.lumora." + name;
}

json User(const Person& person) {
    return {{"id", person.UserId},
            {"name", person.Name},
            {"playerId", person.Seat},
            {"vars", {{"PBonus", 0}, {"isChatBanned", false}}}};
}

// A person has a single balance, so availableMoney and moneyOnSeat both carry it.
json UserVO(const Person& person) {
    return Make(Ext("vo.UserVO"), {{"availableMoney", person.Balance},
                                   {"displayedItems", ""},
                                   {"experience", person.Experience},
                                   {"fullName", person.FullName},
                                   {"largePicUrl", ""},
                                   {"levelMoney", 0},
                                   {"moneyOnSeat", person.Balance},
                                   {"name", person.Name},
                                   {"roomId", person.RoomId},
                                   {"seatNum", person.Seat},
                                   {"userId", person.UserId},
                                   {"smallPicUrl", person.Picture},
                                   {"wonAmount", 0}});
}

// `name` takes the customer's Id and `fullName` the Name, the same split as in Person. The
// countdown loses its fraction: 59.9 seconds go out as 59.
json Login(const Customer& customer, double secondsToHourly) {
    return Make(Ext("responses.login.LoginResponse"), {{"custlevel", LevelOf(customer.Experience)},
                                                       {"availableMoney", customer.Balance},
                                                       {"isMod", false},
                                                       {"reg", static_cast<std::int64_t>(customer.Created)},
                                                       {"id", customer.UserId},
                                                       {"name", customer.Id},
                                                       {"smallPicUrl", ""},
                                                       {"largePicUrl", ""},
                                                       {"luckyChips", 0},
                                                       {"fullName", customer.Name},
                                                       {"exp", customer.Experience},
                                                       {"hcount", customer.HourlyIndex},
                                                       {"achList", json::array()},
                                                       {"t", static_cast<std::int64_t>(secondsToHourly)},
                                                       {"piggyBalance", 0},
                                                       {"tticket", ""}});
}

// One ladder for each machine, in catalogue order and numbered from 0 in `ind`. A machine needs at
// least one bet, since front() on an empty list is undefined.
json RoomBets(const Catalogue& catalogue) {
    json ladders = json::array();
    int index = 0;
    for (const auto& machine : catalogue.Machines()) {
        json crowns = json::object();
        // Integer division gives the crowns: positions 0 to 2 get 0, 3 to 5 get 1, position 6 gets
        // 2. The bet becomes text because JSON object keys are strings.
        for (std::size_t i = 0; i < machine.Bets.size(); ++i) {
            // A crown for every third step up the ladder.
            crowns[std::to_string(machine.Bets[i])] = static_cast<int>(i / 3);
        }
        ladders.push_back(Make(Ext("vo.RoomBetsVO"), {{"type", "slot"},
                                                      {"name", machine.ServerName},
                                                      {"high", "false"},
                                                      {"vip", "false"},
                                                      {"ind", index++},
                                                      {"betToCrowns", crowns},
                                                      {"minBet", machine.Bets.front()}}));
    }
    return Make(Ext("responses.room.RoomBetsResponse"),
                {{"achLocks", json::object()}, {"roomBets", ladders}});
}

// Carries the whole new balance, not the change to it.
json MoneyUpdate(std::int64_t balance) {
    return Make(Ext("responses.MoneyUpdateResponse"), {{"avlMoney", balance}});
}

json Error(const std::string& title, const std::string& message, int id) {
    return Make(Ext("responses.ErrorResponse"),
                {{"title", title}, {"message", message}, {"exception", ""}, {"errId", id}});
}

}  // namespace Quimbel::Sandbox::Records
