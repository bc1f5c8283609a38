// The free-coin features and the side states of the rooms: hourly bonus and scratch card, lottery,
// tournament, contest and jewels states, room bonus, profiles and the TV-style room's bet.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "sandbox/core/catalogue.h"
#include "sandbox/core/world.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/paytable.h"
#include "sandbox/game/records.h"
#include "sandbox/hosts.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

constexpr int CardEvery = 5;  // the hourly bonus index runs 1, 2, 3, 4, then 0: a scratch card

// Reads the request's first argument, kept under the key "0"; a missing or non-text one gives an
// empty string.
std::string FirstText(const json& params) {
    return params.contains("0") && params["0"].is_string() ? params["0"].get<std::string>() : "";
}

// Seconds left of the running period of `length` seconds.
std::int64_t LeftOfPeriod(double now, double length) {
    // Periods are counted from the epoch, so they start at the same moment for every player and
    // need no stored start. At 1000 with a length of 300, 100 seconds have passed and 200 are
    // left. On a boundary the whole length is returned.
    return static_cast<std::int64_t>(length - std::fmod(now, length));
}

}  // namespace

// Pays the hourly gift or, before it is due, reports the time left; one reply serves both cases.
// The gift grows with the index: a setting of 100 pays 300 at index 3.
void GameServer::HourlyBonus(int id, Customer& customer) {
    const auto& hourly = _catalogue.Bonuses().at("hourly");
    const double now = _clock();
    json fields = {{"isCoupon", false}, {"loyalty", 0}, {"tWin", 0}, {"cWin", 0},    {"type", 0},
                   {"lcoins", 0},       {"mode", 0},    {"sym", ""}, {"incMoney", 0}};
    if (now < customer.NextHourly) {
        // Not due yet: only the timer is refreshed.
        fields["error"] = "hh update response";
    } else {
        const std::int64_t gift = hourly.at("gift").get<std::int64_t>() * customer.HourlyIndex;
        _world.Credit(customer, gift);
        customer.HourlyIndex = (customer.HourlyIndex + 1) % CardEvery;
        customer.LastHourly = now;
        customer.NextHourly = now + hourly.at("intervalSeconds").get<double>();
        // Credit has saved already, but before the index and the times changed, so the file is
        // written once more.
        _world.Save();
        fields["incMoney"] = gift;
    }
    fields["next"] = static_cast<std::int64_t>(std::max(0.0, customer.NextHourly - now));
    fields["avlMoney"] = customer.Balance;
    fields["hcount"] = customer.HourlyIndex;
    SendExt(id, "rshb", Records::Make(Records::Ext("responses.HourlyBonusResponse"), fields));
}

// Draws a card of three rows, exactly one of them the winning row, credits the sum and restarts
// the hourly timer. The card and the hourly bonus share that timer, so either one delays the
// other.
void GameServer::ScratchCard(int id, Customer& customer) {
    const auto& hourly = _catalogue.Bonuses().at("hourly");
    const auto& card = hourly.at("scratch");
    const double now = _clock();
    json fields = {{"hcount", customer.HourlyIndex},
                   {"lines", json::array()},
                   {"totalWin", 0},
                   {"multiplier", card.at("multiplier").get<float>()},
                   {"maxWin", card.at("maxWin")}};
    if (now < customer.NextHourly) {
        fields["error"] = "The scratch card is not ready yet.";
        fields["nextHb"] = static_cast<std::int64_t>(customer.NextHourly - now);
        return SendExt(id, "scr",
                       Records::Make(Records::Lum("model.games.scratchcard.ScratchCardResponse"), fields));
    }
    // Neither list may be empty: the size of symbols is a divisor below, and the size of lineWins
    // less one is the top of a random range.
    const auto symbols = card.at("symbols").get<std::vector<std::string>>();
    const auto wins = card.at("lineWins").get<std::vector<std::int64_t>>();
    const int winningLine = std::uniform_int_distribution<int>(0, 2)(_random);
    std::int64_t total = 0;
    for (int line = 0; line < 3; ++line) {
        std::vector<std::string> row;
        // Each row starts three symbols further on and steps by one more than the row before. With
        // 5 symbols the rows take the positions 0 1 2, 3 0 2 and 1 4 2. From 4 different symbols
        // up, a losing row cannot show three alike, as its second symbol differs from its first.
        for (int i = 0; i < 3; ++i) row.push_back(symbols[(line * 3 + i * (line + 1)) % symbols.size()]);
        std::int64_t win = 0;
        if (line == winningLine) {
            row.assign(3, symbols[line % symbols.size()]);
            win = wins[std::uniform_int_distribution<std::size_t>(0, wins.size() - 1)(_random)];
        }
        total += win;
        fields["lines"].push_back(Records::Make(Records::Lum("model.games.scratchcard.ScratchLineVO"),
                                                {{"symbols", row}, {"win", win}}));
    }
    // The multiplier applies to the total, not to the lines' own wins, and the fraction is cut
    // off: 125 at 1.5 gives 187.
    total = static_cast<std::int64_t>(total * card.at("multiplier").get<double>());
    _world.Credit(customer, total);
    // A card ends the cycle, so the index goes back to 1 and the next four bonuses are gifts.
    customer.HourlyIndex = 1;
    customer.LastHourly = now;
    customer.NextHourly = now + hourly.at("intervalSeconds").get<double>();
    _world.Save();
    fields["hcount"] = customer.HourlyIndex;
    fields["nextHb"] = static_cast<std::int64_t>(customer.NextHourly - now);
    fields["totalWin"] = total;
    SendExt(id, "scr", Records::Make(Records::Lum("model.games.scratchcard.ScratchCardResponse"), fields));
}

// Reports the timer without changing it. With the last bonus at 1000, the next at 4600 and the
// clock at 1600, it sends 600 and 3000; a player who has not collected one yet gets 0 for the
// first value.
void GameServer::HourlyTimer(int id, const Customer& customer) {
    const double now = _clock();
    const auto data = Records::Make(
        Records::Lum("model.user.UserDataVO"),
        {{"secSinceLastScratch",
          static_cast<std::int64_t>(customer.LastHourly > 0 ? std::max(0.0, now - customer.LastHourly) : 0)},
         {"secTillNextScratch", static_cast<std::int64_t>(std::max(0.0, customer.NextHourly - now))}});
    SendExt(id, "_udata", Records::Make(Records::Lum("model.user.UserDataResponse"), {{"ud", data}}));
}

namespace {

// A picture of the gateway's own is named by its file name; a full address stays as it is.
std::string LotteryPicture(const std::string& image) {
    return image.empty() || image.find("://") != std::string::npos ? image : PictureAddress(image);
}

}  // namespace

// The lottery's machines are those whose data file says they take part.
void GameServer::Lottery(int id, const Customer& customer) {
    const auto& lottery = _catalogue.Bonuses().at("lottery");
    json machines = json::array();
    for (const Machine& machine : _catalogue.Machines())
        if (machine.Pays && machine.Pays->Lottery) machines.push_back(machine.ServerName);
    const double now = _clock();
    const auto milestone = lottery.at("milestoneSeconds").get<double>();
    // Milestones passed in the running period, rounded down. 1500 seconds into a period of 3600
    // with one every 600 gives 2, so a reward of 1000 with a step of 100 stands at 1200 and the
    // next at 1300. The period must be a whole number of milestones, or this count and the
    // countdown to the next one drift apart, because LeftOfPeriod counts milestones from the
    // epoch.
    const auto reached =
        static_cast<std::int64_t>(std::fmod(now, lottery.at("periodSeconds").get<double>()) / milestone);
    const auto step = lottery.at("milestoneReward").get<std::int64_t>();
    SendExt(id, "lotry",
            Records::Make(
                Records::Lum("model.games.lottery.LotteryResponse"),
                {{"lotteryActive", true},
                 {"machineList", std::move(machines)},
                 {"totalTimeLeftInSecs", LeftOfPeriod(now, lottery.at("periodSeconds").get<double>())},
                 {"timeTillNextMilestone", LeftOfPeriod(now, milestone)},
                 {"currentReward", lottery.at("reward").get<std::int64_t>() + reached * step},
                 {"nextMilestoneReward", lottery.at("reward").get<std::int64_t>() + (reached + 1) * step},
                 {"userTickets", _tickets[customer.Id]},
                 {"imageUrl", LotteryPicture(lottery.value("imageUrl", ""))}}));
}

// Builds the table from the rivals of the bonus settings and the player's own biggest win. The
// tournament's id is the number of whole periods since the epoch, so it changes when the time left
// starts again: at 10000 with a length of 3600 it is 2. The times left go out in milliseconds, the
// current time in seconds.
void GameServer::Tournament(int id, Connection& connection, const Customer& customer) {
    const auto& tournament = _catalogue.Bonuses().at("tournament");
    const double now = _clock();
    const auto length = tournament.at("lengthSeconds").get<double>();
    json rows = json::array();
    int rank = 1;
    for (const auto& rival : tournament.at("rivals")) {
        // Rivals are ranked in the order of the settings, without sorting, so the list has to
        // stand there from best to worst.
        rows.push_back({{"r", rank++},
                        {"p", ""},
                        {"win", rival.at("points")},
                        {"fn", rival.at("name")},
                        {"isMe", false},
                        {"un", "bot-" + rival.at("name").get<std::string>()}});
    }
    // The rank has passed the last rival by now: with three rivals the player's row is number 4.
    rows.push_back({{"r", rank},
                    {"p", ""},
                    {"win", customer.BiggestWin},
                    {"fn", customer.Name},
                    {"isMe", true},
                    {"un", customer.Id}});
    SendExt(id, "vtstste",
            Records::Make(Records::Ext("responses.tournament.TournamentStateResponse"),
                          {{"rid", connection.RoomId},
                           {"tid", static_cast<std::int64_t>(now / length)},
                           {"t", static_cast<std::int64_t>(now)},
                           {"myRank", rank},
                           {"players", json::array()},
                           {"next", LeftOfPeriod(now, length) * 1000},
                           {"endTime", LeftOfPeriod(now, length) * 1000},
                           {"cv", 0},
                           {"pv", 0},
                           {"rankToPrize", tournament.at("rankToPrize")},
                           {"prizePool", tournament.at("prizePool")},
                           {"firstPrize", tournament.at("firstPrize")},
                           {"crowns", 0},
                           {"p", rows}}));
}

// Describes a contest that has not begun: level 0, no players, and the time to the next start. The
// name is the request's first argument, sent back, and nothing is recorded.
void GameServer::Contest(int id, const json& params) {
    const auto& contest = _catalogue.Bonuses().at("contest");
    const double now = _clock();
    SendExt(id, "contest_state",
            Records::Make(Records::Ext("responses.contest.ContestStateResponse"),
                          {{"name", FirstText(params)},
                           {"eventName", contest.at("eventName")},
                           {"levelCount", contest.at("levelCount")},
                           {"levelEndTime", 0},
                           {"currentLevel", 0},
                           {"nextContest", LeftOfPeriod(now, contest.at("everySeconds").get<double>())},
                           {"playerQuota", contest.at("playerQuota")},
                           {"players", json::array()},
                           {"symbol", contest.at("symbol")},
                           {"winAmount", contest.at("winAmount")},
                           {"contestFull", false},
                           {"rank", 0}}));
}

// As in Contest, the first argument comes back as the event name. The level ends with the running
// period of levelSeconds, while the level itself stays 1 and the collected count 0 at each
// request.
void GameServer::Jewels(int id, const json& params) {
    const auto& jewels = _catalogue.Bonuses().at("jewels");
    const double now = _clock();
    SendExt(id, "rude_jewels_state",
            Records::Make(Records::Lum("slots.model.slotmachines.JewelsOfRazuverir.responses."
                                       "JewelsOfRazuverirBonusResponse"),
                          {{"eventName", FirstText(params)},
                           {"currentLevel", 1},
                           {"levelEndTime", LeftOfPeriod(now, jewels.at("levelSeconds").get<double>())},
                           {"jewelType", jewels.at("jewelType")},
                           {"mission", jewels.at("mission")},
                           {"totalCollectedJewels", 0},
                           {"winAmount", jewels.at("winAmount")},
                           {"activationCombo", ""}}));
}

void GameServer::RoomBonus(int id, Connection& connection, Customer& customer) {
    Room* room = RoomOf(connection);
    if (!room || room->Slot->RoomBonusTotal == 0)
        return SendError(id, "NO ROOM BONUS", "This room has no bonus.");
    const auto win = _catalogue.Bonuses().at("roomBonus").at("win").get<std::int64_t>();
    // Credited before the reply is built, so that the balances in it already include the win.
    _world.Credit(customer, win);
    const auto winner = Records::Make(Records::Ext("vo.WinUserVO"), {{"name", customer.Id},
                                                                     {"fullName", customer.Name},
                                                                     {"moneyOnSeat", customer.Balance},
                                                                     {"avlMoney", customer.Balance},
                                                                     {"seatNum", connection.Seat},
                                                                     {"win", win}});
    // The win is in hundredths and scoreJSON in whole coins: 2550 becomes 25.
    SendExt(id, "srbon",
            Records::Make(Records::Ext("responses.room.RoomBonusResponse"),
                          {{"seatNum", connection.Seat},
                           {"winAmount", win},
                           {"winUsers", json::array({winner})},
                           {"scoreJSON", json::array({win / 100})},
                           {"score", 1},
                           {"sumScore", 1},
                           {"maxScore", 1}}));
    // The client does not add room-bonus wins itself.
    SendExt(id, "smu", Records::MoneyUpdate(customer.Balance));
    // Cleared first, so that the variables sent to the room are those after the reset.
    room->Counter = 0;
    SendRoomVars(*room, {"p"});
}

void GameServer::Profile(int id, const json& params) {
    // The first argument is a customer id, not a display name, and may be another player's.
    const Customer* customer = _world.Find(FirstText(params));
    if (!customer) return SendError(id, "NO SUCH PLAYER", "That player's profile is not known.");
    SendExt(
        id, "supro",
        Records::Make(Records::Ext("responses.user.UserProfileResponse"), {{"hwin", customer->BiggestWin},
                                                                           {"mc", customer->HighestBalance},
                                                                           {"item", 0},
                                                                           {"bj", 0},
                                                                           {"bingos", 0},
                                                                           {"rflush", 0},
                                                                           {"beye", 0},
                                                                           {"jackpots", 0},
                                                                           {"exp", customer->Experience},
                                                                           {"avlMoney", customer->Balance},
                                                                           {"fname", customer->Name},
                                                                           {"cuid", customer->Id},
                                                                           {"err", ""},
                                                                           {"friends", json::array()}}));
}

void GameServer::TvRoomBet(int id, const json& params) {
    // A missing bet, a text or a fraction such as 2.5 counts as 0, and a negative bet is raised to
    // 0 in the reply.
    const auto bet =
        params.value("betAmount", json()).is_number_integer() ? params["betAmount"].get<std::int64_t>() : 0;
    auto names = params.value("userNames", json::array());
    // A value that is not a list would otherwise go out as it came, so an empty list takes its
    // place.
    if (!names.is_array()) names = json::array();
    SendExt(id, "res_set_zelvo_bet",
            Records::Make(Records::Lum("slots.model.slotmachines.ZELVO.responses.SetBetResponse"),
                          {{"betAmount", std::max<std::int64_t>(0, bet)}, {"userNames", names}}));
}

}  // namespace Quimbel::Sandbox
