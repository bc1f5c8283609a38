// Spins: the bet leaves the wallet, the outcome's wins come back, and the whole room sees the spin.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "sandbox/core/catalogue.h"
#include "sandbox/core/world.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/paytable.h"
#include "sandbox/game/records.h"
#include "sandbox/game/spin_records.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

constexpr int MaxLines = 100;
constexpr std::int64_t MaxBetPerLine = 1'000'000'000;
constexpr int MiddleRow = 1;
constexpr std::int64_t BotMoney = 25'000'000;

}  // namespace

std::vector<std::string> GameServer::Grid(const Machine& machine, bool winning) {
    // The last symbol of a machine is its scatter; it never lands on the paying row by chance.
    const auto plain = machine.Symbols.size() - 1;
    std::uniform_int_distribution<std::size_t> pick(0, plain - 1);
    std::vector<std::size_t> cells(static_cast<std::size_t>(machine.Reels) * machine.Rows);
    for (auto& cell : cells) cell = pick(_random);
    auto middle = [&](int reel) -> std::size_t& { return cells[reel * machine.Rows + MiddleRow]; };
    // A win is three alike from the left on the middle row, and a loss never is.
    if (winning) middle(1) = middle(2) = middle(0);
    if (!winning && middle(1) == middle(0) && middle(2) == middle(0)) middle(2) = (middle(0) + 1) % plain;
    if (winning && machine.Reels > 3 && middle(3) == middle(0)) middle(3) = (middle(0) + 1) % plain;
    std::vector<std::string> grid;
    for (auto cell : cells) grid.push_back(machine.Symbols[cell]);
    return grid;
}

// The house's own luck when no outcome is scripted: generous, so that free spins and big wins come
// within a few dozen spins.
SpinOutcome GameServer::MakeOutcome(std::int64_t totalBet, const Machine& machine) {
    const double roll = std::uniform_real_distribution<double>(0, 1)(_random);
    auto times = [&](int from, int to) {
        return totalBet * std::uniform_int_distribution<int>(from, to)(_random);
    };
    SpinOutcome outcome;
    if (machine.JackpotSeed > 0 && roll < 0.006) {
        outcome.Jackpot = true;
    } else if (roll < 0.04) {
        for (int i = 0; i < 5; ++i) outcome.FreeSpinWins.push_back(i % 2 ? times(1, 3) : 0);
    } else if (roll < 0.08) {
        outcome.Win = times(12, 30);
    } else if (roll < 0.45) {
        outcome.Win = times(1, 4) / (roll < 0.2 ? 2 : 1);
    }
    return outcome;
}

json GameServer::SpinRecord(const SpinOutcome& outcome, const Machine& machine, std::int64_t jackpot) {
    auto grid = outcome.Symbols.empty() ? Grid(machine, outcome.Win > 0) : outcome.Symbols;
    grid.resize(static_cast<std::size_t>(machine.Reels) * machine.Rows, machine.Symbols.front());
    json lines = json::array();
    if (outcome.Win > 0) lines.push_back(Records::MiddleLine(grid, machine, outcome.Win, 3));
    if (!outcome.FreeSpinWins.empty()) {
        const std::vector<int> cells = {0, 2 * machine.Rows, 4 * machine.Rows};
        for (int cell : cells) grid[cell] = machine.Symbols.back();
        lines.push_back(
            Records::SpinLine(0, 0, std::vector<std::string>(3, machine.Symbols.back()), cells, 1));
    }
    if (jackpot > 0) {
        lines.push_back(Records::MiddleLine(grid, machine, jackpot, machine.Reels));
        lines.back()["lineType"] = 5;
    }
    // The sticky machine pays its jackpot by the jackpot reply alone, as a spin of its reels does.
    const bool sticky = machine.Pays && machine.Pays->Sticky;
    json record = Records::Outcome(outcome.Win + (sticky ? 0 : jackpot), grid, std::move(lines), jackpot > 0);
    record["isStickyFS"] = sticky && !outcome.FreeSpinWins.empty();
    return record;
}

json GameServer::FreeSpinRecords(const SpinOutcome& outcome, const Machine& machine) {
    json spins = json::array();
    for (const auto won : outcome.FreeSpinWins) {
        const auto grid = Grid(machine, won > 0);
        json lines = json::array();
        if (won > 0) lines.push_back(Records::MiddleLine(grid, machine, won, 3));
        spins.push_back(Records::Outcome(won, grid, std::move(lines), false));
    }
    return spins;
}

namespace {

// A point of experience for each hundred coins bet, and at least one a spin.
std::int64_t SpinExperience(std::int64_t totalBet) {
    return std::max<std::int64_t>(1, totalBet / 10'000);
}

}  // namespace

void GameServer::Spin(int id, Connection& connection, const json& params) {
    Room* room = RoomOf(connection);
    Customer* customer = CustomerOf(connection);
    if (!room || !customer) return SendError(id, "NOT SEATED", "Join a machine before spinning.");
    const auto& machine = *room->Slot;
    const auto betPerLine =
        params.value("0", json()).is_number_integer() ? params["0"].get<std::int64_t>() : 0;
    const auto lines = params.value("1", json()).is_number_integer() ? params["1"].get<std::int64_t>() : 0;
    if (betPerLine <= 0 || betPerLine > MaxBetPerLine || lines < 1 || lines > MaxLines) {
        return SendError(id, "BAD BET", "That bet is not allowed.");
    }
    const std::int64_t totalBet = betPerLine * lines;
    if (totalBet > customer->Balance)
        return SendError(id, "NOT ENOUGH COINS", "The balance does not cover the bet.");

    std::optional<SpinOutcome> scripted;
    if (!_scriptedSpins.empty()) {
        scripted = std::move(_scriptedSpins.front());
        _scriptedSpins.pop_front();
    }
    // A scripted win amount is paid as it says; everything else as the machine's reels and paytable show.
    const bool byAmount = scripted && scripted->Stops.empty();
    if (machine.Pays && !byAmount)
        return PaidSpin(id, connection, *room, *customer, betPerLine, lines,
                        scripted.value_or(SpinOutcome{}));
    SpinOutcome outcome = scripted ? std::move(*scripted) : MakeOutcome(totalBet, machine);
    const std::int64_t jackpot = machine.JackpotSeed > 0 && outcome.Jackpot ? room->Jackpot : 0;
    const std::int64_t won =
        outcome.Win + jackpot +
        std::accumulate(outcome.FreeSpinWins.begin(), outcome.FreeSpinWins.end(), std::int64_t{0});
    customer->Experience += SpinExperience(totalBet);
    customer->BiggestWin = std::max(customer->BiggestWin, won);
    _world.Credit(*customer, won - totalBet);
    const int tickets = std::uniform_int_distribution<int>(0, 19)(_random) == 0 ? 1 : 0;
    _tickets[customer->Id] += tickets;

    const auto record = Records::SpinResponse(connection.Seat, customer->UserId, customer->Balance,
                                              customer->Experience, SpinRecord(outcome, machine, jackpot),
                                              FreeSpinRecords(outcome, machine), tickets);
    SendExt(id, "sr", record);
    Broadcast(*room, "sr", {{"t", "ext"}, {"cmd", "sr"}, {"params", record}}, id);
    AfterSpin(*room, connection.Seat, totalBet, jackpot, customer);
}

namespace {

struct PaidResult {
    json Record;           // the outcome
    json FreeSpins;        // the free spins it starts
    std::int64_t Won = 0;  // everything the spin pays, free spins and bonus included
};

// The paytable's spin: the reels stop, the grid pays, and a scatter trigger plays its free spins at once.
PaidResult PlayReels(const Machine& machine, std::int64_t betPerLine, std::int64_t lines,
                     const SpinOutcome& script, std::int64_t jackpot, std::mt19937_64& random) {
    const PayMachine& pays = *machine.Pays;
    const std::int64_t totalBet = betPerLine * lines;
    const auto stops = script.Stops.empty() ? RandomStops(pays, random) : script.Stops;
    const Payout main = Evaluate(pays, GridAt(pays, stops), betPerLine, totalBet, false);
    PaidResult result;
    json jackpotLine;
    if (jackpot > 0) {
        jackpotLine = Records::MiddleLine(main.Grid, machine, jackpot, machine.Reels);
        jackpotLine["lineType"] = 5;
    }
    // The sticky machine pays its jackpot by the jackpot reply alone; the others inside the outcome.
    result.Record = Records::PaidOutcome(main, pays.Sticky ? 0 : jackpot, jackpotLine);
    // Still marked, so that the sticky machine shows its jackpot dialog when the reply comes.
    if (jackpot > 0) result.Record["isJackpot"] = true;
    result.Record["isStickyFS"] = pays.Sticky && main.FreeSpins > 0;
    result.Won = main.Won + main.BonusPrize + jackpot;
    result.FreeSpins = json::array();
    std::vector<bool> stuck(main.Grid.size(), false);
    std::string wild;
    for (const auto& symbol : pays.Symbols)
        if (symbol.Role == "wild") wild = symbol.Name;
    const auto stick = [&](const std::vector<std::string>& grid) {
        for (std::size_t cell = 0; cell < grid.size(); ++cell)
            stuck[cell] = stuck[cell] || grid[cell] == wild;
    };
    if (pays.Sticky) stick(main.Grid);
    for (int i = 0; i < main.FreeSpins; ++i) {
        const auto freeStops = i < static_cast<int>(script.FreeSpinStops.size()) ? script.FreeSpinStops[i]
                                                                                 : RandomStops(pays, random);
        auto grid = GridAt(pays, freeStops);
        for (std::size_t cell = 0; pays.Sticky && !wild.empty() && cell < grid.size(); ++cell)
            if (stuck[cell]) grid[cell] = wild;
        const Payout free = Evaluate(pays, grid, betPerLine, totalBet, true);
        if (pays.Sticky) stick(free.Grid);
        result.Won += free.Won;
        result.FreeSpins.push_back(Records::PaidOutcome(free, 0, json()));
    }
    return result;
}

}  // namespace

void GameServer::PaidSpin(int id, Connection& connection, Room& room, Customer& customer,
                          std::int64_t betPerLine, std::int64_t lines, const SpinOutcome& script) {
    const Machine& machine = *room.Slot;
    const std::int64_t totalBet = betPerLine * lines;
    // Now and then the room's jackpot falls by itself, as a scripted one does.
    const bool lucky = script.Stops.empty() && std::uniform_real_distribution<double>(0, 1)(_random) < 0.01;
    const std::int64_t jackpot = machine.JackpotSeed > 0 && (script.Jackpot || lucky) ? room.Jackpot : 0;
    const PaidResult paid = PlayReels(machine, betPerLine, lines, script, jackpot, _random);
    customer.Experience += SpinExperience(totalBet);
    customer.BiggestWin = std::max(customer.BiggestWin, paid.Won);
    _world.Credit(customer, paid.Won - totalBet);
    const int tickets = std::uniform_int_distribution<int>(0, 19)(_random) == 0 ? 1 : 0;
    _tickets[customer.Id] += tickets;
    const auto record = Records::SpinResponse(connection.Seat, customer.UserId, customer.Balance,
                                              customer.Experience, paid.Record, paid.FreeSpins, tickets);
    SendExt(id, "sr", record);
    Broadcast(room, "sr", {{"t", "ext"}, {"cmd", "sr"}, {"params", record}}, id);
    AfterSpin(room, connection.Seat, totalBet, jackpot, &customer);
}

void GameServer::AfterSpin(Room& room, int seat, std::int64_t totalBet, std::int64_t jackpotWon,
                           const Customer* customer) {
    std::vector<std::string> changed;
    if (room.Slot->RoomBonusTotal > 0 && room.Counter < room.Slot->RoomBonusTotal) {
        ++room.Counter;
        changed.push_back("p");
    }
    if (room.Slot->JackpotSeed > 0) {
        room.Jackpot = jackpotWon > 0 ? room.Slot->JackpotSeed
                                      : room.Jackpot + std::max<std::int64_t>(1, totalBet / 100);
        changed.push_back("JackPot");
    }
    if (jackpotWon > 0 && customer) {
        // The client counts its seat from 0 here, unlike everywhere else.
        const auto record =
            Records::Make(Records::Ext("responses.JackPotResponse"), {{"fullName", customer->Name},
                                                                      {"seatNum", seat - 1},
                                                                      {"smallPicUrl", ""},
                                                                      {"wonAmount", jackpotWon},
                                                                      {"name", customer->Id}});
        Broadcast(room, "jp", {{"t", "ext"}, {"cmd", "jp"}, {"params", record}});
    }
    if (!changed.empty()) SendRoomVars(room, changed);
}

void GameServer::BotSpins(Room& room) {
    const double now = _clock();
    const auto& machine = *room.Slot;
    for (auto& [seat, bot] : room.Bots) {
        if (bot.NextSpin > now) continue;
        bot.NextSpin =
            now + std::uniform_real_distribution<double>(machine.BotPaceMin, machine.BotPaceMax)(_random);
        const std::int64_t bet = machine.Bets.front();
        json record, freeSpins;
        if (machine.Pays) {
            const PaidResult paid = PlayReels(machine, bet, machine.Lines, SpinOutcome{}, 0, _random);
            freeSpins = paid.FreeSpins;
            record = Records::SpinResponse(seat, bot.UserId, BotMoney, 0, paid.Record, freeSpins, 0);
        } else {
            auto outcome = MakeOutcome(bet * machine.Lines, machine);
            outcome.Jackpot = false;
            freeSpins = FreeSpinRecords(outcome, machine);
            record = Records::SpinResponse(seat, bot.UserId, BotMoney, 0, SpinRecord(outcome, machine, 0),
                                           freeSpins, 0);
        }
        // The client plays a computer player's free spins on its mini machine, a few seconds each;
        // the player waits for them before spinning again.
        if (freeSpins.is_array()) bot.NextSpin += 4.0 * static_cast<double>(freeSpins.size());
        Broadcast(room, "sr", {{"t", "ext"}, {"cmd", "sr"}, {"params", record}});
        AfterSpin(room, seat, bet * machine.Lines, 0, nullptr);
    }
}

}  // namespace Quimbel::Sandbox
