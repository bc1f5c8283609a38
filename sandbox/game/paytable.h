#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Quimbel::Sandbox {

// A machine's reels and paytable as its data file gives them (the same file the client shows), so
// that the sandbox pays exactly what the reels and the paytable show.
struct PayMachine {
    struct Symbol {
        std::string Name;
        std::string Role;                // "", "wild", "scatter", "bonus", "blank"
        std::vector<std::int64_t> Pays;  // times the line bet, by count in a row from one
    };
    int Reels = 5, Rows = 3;
    int Seats = 0;  // the room's seats, when the file says; the client shows the others' as mini machines
    bool Ways = false;
    std::vector<Symbol> Symbols;
    std::vector<std::vector<std::string>> Strips;
    std::vector<std::vector<int>> Lines;  // the row on each reel
    int FreeSpinsTrigger = 3, FreeSpins = 8, BonusTrigger = 3;
    std::int64_t BonusPrizeTimes = 20;  // times the total bet
    bool Sticky = false;                // wilds that land in a free-spin series stay for the rest of it
    bool RoomBonus = false;  // the machine plays a room-bonus game, so its room counts spins towards one
    bool Lottery = false;    // the machine takes part in the lottery

    const Symbol* Find(const std::string& name) const;
};

// None when the machine has no data file or it does not describe a playable machine.
std::shared_ptr<const PayMachine> ReadPayMachine(const std::filesystem::path& file);

// One evaluated grid.
struct Payout {
    std::vector<std::string> Grid;  // reel after reel
    std::int64_t Won = 0;           // the lines' and ways' wins, hundredths
    std::int64_t BonusPrize = 0;    // the bonus level's prize
    int FreeSpins = 0;              // free spins the grid starts
    int StartAnticipation = 0, EndAnticipation = 0;
    std::vector<nlohmann::json> Lines;  // the winning lines as the game server writes them
};

std::vector<int> RandomStops(const PayMachine& machine, std::mt19937_64& random);
std::vector<std::string> GridAt(const PayMachine& machine, const std::vector<int>& stops);
// A free spin neither starts more free spins nor a bonus level.
Payout Evaluate(const PayMachine& machine, std::vector<std::string> grid, std::int64_t betPerLine,
                std::int64_t totalBet, bool freeSpin);

}  // namespace Quimbel::Sandbox
