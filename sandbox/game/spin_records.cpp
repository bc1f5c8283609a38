// The records of a spin as the game server writes them.
#include "sandbox/game/spin_records.h"

#include <algorithm>

#include "sandbox/core/catalogue.h"
#include "sandbox/game/paytable.h"
#include "sandbox/game/records.h"

namespace Quimbel::Sandbox::Records {
namespace {

using nlohmann::json;

// Rows count from 0, so a machine needs at least two rows for this cell to lie on the same reel.
constexpr int MiddleRow = 1;

// Cells 1, 4 and 7 become "1;4;7"; an empty list gives an empty text.
std::string Indexes(const std::vector<int>& cells) {
    std::string text;
    for (int cell : cells) text += (text.empty() ? "" : ";") + std::to_string(cell);
    return text;
}

// An EndAnticipation of 0 stands for no anticipation, so reel 0 can never be the last one.
// Otherwise both ends count: a start of 2 and an end of 4 list reels 2, 3 and 4.
json Effects(const Payout& payout) {
    json effects = json::array();
    if (payout.EndAnticipation == 0) return effects;
    std::vector<int> reels;
    for (int reel = payout.StartAnticipation; reel <= payout.EndAnticipation; ++reel) reels.push_back(reel);
    effects.push_back(Records::Make("com.vevuzudododu.lumora.slots.model.vo.SpinEffectVO",
                                    {{"symbolIndexes", json::array()},
                                     {"reelIndexes", reels},
                                     {"lineNumbers", json::array()},
                                     {"type", "ANTICIPATION"}}));
    return effects;
}

}  // namespace

// The streak is the number of cells, and its symbol is the first in the list, so `symbols` must
// not be empty.
json SpinLine(int number, std::int64_t won, const std::vector<std::string>& symbols,
              const std::vector<int>& cells, int type) {
    return Records::Make(Records::Ext("vo.SpinLineResultVO"), {{"lineNumber", number},
                                                               {"wonAmount", won},
                                                               {"streak", static_cast<int>(cells.size())},
                                                               {"symbols", symbols},
                                                               {"symbolIndexes", Indexes(cells)},
                                                               {"symbolStreak", symbols.front()},
                                                               {"lineType", type}});
}

json MiddleLine(const std::vector<std::string>& grid, const Machine& machine, std::int64_t won, int streak) {
    std::vector<std::string> symbols;
    std::vector<int> cells;
    for (int reel = 0; reel < std::min(streak, machine.Reels); ++reel) {
        // Cells are numbered reel after reel, from the top of each. With 3 rows, a streak of 3
        // takes cells 1, 4 and 7. The streak is capped at the machine's reels but must be at least
        // 1, or SpinLine gets no symbols.
        cells.push_back(reel * machine.Rows + MiddleRow);
        symbols.push_back(grid.at(cells.back()));
    }
    return SpinLine(1, won, symbols, cells, 0);
}

// `won` is written as given and not added up from the lines, so the caller includes a jackpot
// itself. Fields set to fixed values here are defaults that callers overwrite by key, as
// PaidOutcome does with the bonus and the effects.
json Outcome(std::int64_t won, const std::vector<std::string>& grid, json lines, bool jackpot) {
    return Records::Make(Records::Ext("vo.SpinResultVO"), {{"totalWon", won},
                                                           {"symbolsList", grid},
                                                           {"freeSpinMultiplier", 1},
                                                           {"scatter", 0},
                                                           {"lines", std::move(lines)},
                                                           {"specialSym", ""},
                                                           {"totalBonusLvl", 0},
                                                           {"isJackpot", jackpot},
                                                           {"isStickyFS", false},
                                                           {"spinEffects", json::array()},
                                                           {"lotteryWin", 0}});
}

json PaidOutcome(const Payout& payout, std::int64_t jackpot, json jackpotLine) {
    json lines = json::array();
    for (const json& line : payout.Lines) lines.push_back(line);
    // Tested apart from the amount, because the sticky machine passes a jackpot line with an
    // amount of 0: the line is shown while the total leaves the jackpot out.
    if (!jackpotLine.is_null()) lines.push_back(std::move(jackpotLine));
    json outcome = Outcome(payout.Won + jackpot, payout.Grid, std::move(lines), jackpot > 0);
    // The bonus prize stays out of totalWon. Wins of 300, a jackpot of 5000 and a bonus of 2000
    // give a totalWon of 5300 and 2000 here; the caller adds the bonus when it pays the wallet.
    outcome["totalBonusLvl"] = payout.BonusPrize;
    outcome["spinEffects"] = Effects(payout);
    return outcome;
}

// `balance` must be read after the spin has been credited, since it goes out as the player's new
// money in both fields. The free spins travel in the same reply, already played. The outer
// totalBonusLvl stays 0, as the outcome inside `result` carries the bonus.
json SpinResponse(int seat, int userId, std::int64_t balance, std::int64_t experience, json result,
                  json freeSpins, int tickets) {
    return Records::Make(Records::Ext("responses.spin.SpinResultResponse"),
                         {{"seatNum", seat},
                          {"userId", userId},
                          {"TicketsWon", tickets},
                          {"moneyOnSeat", balance},
                          {"avlMoney", balance},
                          {"exp", experience},
                          {"multIndex", 0},
                          {"spinResult", std::move(result)},
                          {"spinResultJson", ""},
                          {"freeSpinResults", std::move(freeSpins)},
                          {"bonusWinResults", json::array()},
                          {"piggyBalance", 0},
                          {"specialSym", ""},
                          {"totalBonusLvl", 0},
                          {"lotteryWin", tickets}});
}

}  // namespace Quimbel::Sandbox::Records
