#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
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

// Decides, for a reply that nothing scripted, what goes wrong with it by chance; none: nothing does.
using FaultPicker = std::function<std::optional<Fault>(const std::string& kind)>;

// What goes wrong with the replies of each kind: the scripted faults in order, then the picker's.
class Faults {
public:
    void Script(const std::string& kind, Fault fault) { _scripted[kind].push_back(fault); }
    void Pick(FaultPicker picker) { _picker = std::move(picker); }
    // Nothing goes wrong from now on: the faults not yet met are forgotten and the picker goes.
    void Clear() {
        _scripted.clear();
        _picker = {};
    }
    // The fault of the next reply of a kind, taken.
    std::optional<Fault> Next(const std::string& kind) {
        auto scripted = _scripted.find(kind);
        if (scripted != _scripted.end() && !scripted->second.empty()) {
            const Fault fault = scripted->second.front();
            scripted->second.pop_front();
            return fault;
        }
        return _picker ? _picker(kind) : std::nullopt;
    }

private:
    std::map<std::string, std::deque<Fault>> _scripted;
    FaultPicker _picker;
};

}  // namespace Quimbel::Sandbox
