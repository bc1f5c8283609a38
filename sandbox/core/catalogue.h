#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Quimbel::Sandbox {

struct PayMachine;

// A machine as the sandbox runs it: a room of the game server and an entry of the lobby list.
struct Machine {
    int RoomId = 0;
    std::string Name;        // the client's name: content and scene address
    std::string ServerName;  // the room name
    std::string Title;
    int Lines = 20;
    int Reels = 5;
    int Rows = 3;
    int Seats = 5;
    int Bots = 2;                  // computer players seated in the room
    double BotPaceMin = 6;         // seconds from one computer player's spin to its next: at least
    double BotPaceMax = 14;        // ... and at most
    int RoomBonusTotal = 0;        // spins that fill the room's community counter; 0 for none
    std::int64_t JackpotSeed = 0;  // 0: the machine has no room jackpot
    std::vector<std::string> Symbols;
    std::vector<std::int64_t> Bets;  // allowed bets per line, hundredths, ascending
    // The reels and paytable of the machine's data file; none for a machine without one.
    std::shared_ptr<const PayMachine> Pays;
};

// The catalogue of the sandbox, read once from its data folder: the machines, the store, the
// promotions and the bonus settings. Replies are built from copies of these parts.
class Catalogue {
public:
    explicit Catalogue(const std::filesystem::path& folder);
    ~Catalogue();

    const std::vector<Machine>& Machines() const { return _machines; }
    const Machine* FindByServerName(const std::string& serverName) const;

    const nlohmann::json& MachineList() const;  // the lobby entries, as the gateway lists them
    const nlohmann::json& Store() const;
    const nlohmann::json& Promotions() const;
    // Texts of the promotions that begin "content:" become addresses under the content host's `base`.
    void ResolveContent(const std::string& base);
    const nlohmann::json& Bonuses() const;

private:
    std::vector<Machine> _machines;
    std::unique_ptr<nlohmann::json> _machineList, _store, _promotions, _bonuses;
};

}  // namespace Quimbel::Sandbox
