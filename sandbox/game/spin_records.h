#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Quimbel::Sandbox {

struct Machine;
struct Payout;

// The records of a spin: its outcome with the winning lines, and the reply that carries it.
namespace Records {

nlohmann::json SpinLine(int number, std::int64_t won, const std::vector<std::string>& symbols,
                        const std::vector<int>& cells, int type);
// A line of the grid's middle row, over its first `streak` reels.
nlohmann::json MiddleLine(const std::vector<std::string>& grid, const Machine& machine, std::int64_t won,
                          int streak);
nlohmann::json Outcome(std::int64_t won, const std::vector<std::string>& grid, nlohmann::json lines,
                       bool jackpot);
// The paytable's outcome of a grid, with a jackpot paid inside it (none for 0).
nlohmann::json PaidOutcome(const Payout& payout, std::int64_t jackpot, nlohmann::json jackpotLine);
nlohmann::json SpinResponse(int seat, int userId, std::int64_t balance, std::int64_t experience,
                            nlohmann::json result, nlohmann::json freeSpins, int tickets);

}  // namespace Records
}  // namespace Quimbel::Sandbox
