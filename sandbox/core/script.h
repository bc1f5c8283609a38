#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quimbel::Sandbox {

// The outcome of one scripted spin. The wallet pays what it says: the win of the spin and of each
// free spin it releases.
struct SpinOutcome {
    std::int64_t Win = 0;                    // hundredths
    std::vector<std::string> Symbols;        // the visible grid reel after reel; empty: made to fit the win
    std::vector<std::int64_t> FreeSpinWins;  // one free spin per entry, with its win
    bool Jackpot = false;                    // also pays the room's jackpot, on a jackpot machine
    // On a machine with a data file: where each reel stops (strip positions of the top row), and where
    // each free spin that the grid starts stops. Either one paid as the paytable says.
    std::vector<int> Stops;
    std::vector<std::vector<int>> FreeSpinStops;
};

// What goes wrong with the next reply of one kind (a game-server command such as "sr", a message
// type such as "roomJoin", or a gateway operation such as "login" or "getStore").
struct Fault {
    // Malformed answers rubbish; ServerError a status of 500 with a JSON message. The request itself
    // is carried out in each case, as a server that fails after its work does, except for Lost: the
    // request never arrives and the connection fails.
    enum class Kind { Drop, Late, Malformed, ServerError, Lost };
    Kind What = Kind::Drop;
    double Seconds = 0;  // for Late
};

}  // namespace Quimbel::Sandbox
