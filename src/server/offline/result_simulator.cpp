/*
 * Builds a random spin in one shared result, which randomResult resets and fills and Last reads
 * back.
 */
#include "server/offline/result_simulator.h"

#include <numeric>

#include "platform/engine/base/app_local.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

using GameServer::Models::LineWinResult;
using GameServer::Models::SpinResult;

constexpr int Reels = 5, Rows = 3, Symbols = 11, Lines = 9;

SpinResult& sr() {
    return AppLocal<SpinResult>();
}

// Removes the chosen line from the pool so that no line wins twice in one spin. The pool must not
// be empty; it starts with nine lines, and at most three are drawn.
LineWinResult RandomLine(std::vector<std::int32_t>& pool) {
    Random& chance = Chance();
    LineWinResult line;
    const int pick = chance.Range(0, static_cast<int>(pool.size()));
    line.LineId = pool[pick];
    pool.erase(pool.begin() + pick);
    line.WonAmount = chance.Range(0, 10000);
    line.StreakLength = chance.Range(2, 5);
    // Cells are numbered reel by reel, three to each: reel 2 draws from 6 to 8.
    for (int reel = 0; reel < line.StreakLength; ++reel)
        line.Symbols.push_back(reel * Rows + chance.Range(0, Rows));
    return line;
}

}  // namespace

SpinResult ResultSimulator::randomResult() {
    Random& chance = Chance();
    sr() = SpinResult();
    for (int i = 0; i < Reels * Rows; ++i) sr().SymbolsList.push_back(chance.Range(0, Symbols));
    std::vector<std::int32_t> pool(Lines);
    std::iota(pool.begin(), pool.end(), 0);
    // The bound is drawn afresh before every line, so that fewer lines are likelier.
    for (int i = 0; i < chance.Range(0, 4); ++i) {
        sr().LineResults.push_back(RandomLine(pool));
        sr().TotalWon += sr().LineResults.back().WonAmount;
    }
    // Returns a copy, so the caller's result survives the next spin.
    return sr();
}

const SpinResult& ResultSimulator::Last() {
    return sr();
}

}  // namespace Quimbel
