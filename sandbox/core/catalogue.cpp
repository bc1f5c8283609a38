/*
 * Loads the sandbox's data folder once and answers lookups from memory. The constructor reads four
 * JSON files, then turns each entry of the machines list into a room record, which may take its
 * reels, rows, lines and seats from a separate data file, and a lobby entry for the gateway. If
 * one of the four is missing or is not JSON, construction ends with an exception. ResolveContent
 * rewrites promotions and store in place, so it belongs before the first reply built from them.
 */
#include "sandbox/core/catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "sandbox/game/paytable.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

std::unique_ptr<json> Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("The sandbox's data file " + file.string() + " is missing");
    try {
        return std::make_unique<json>(json::parse(in));
    } catch (const json::exception& error) {
        throw std::runtime_error("The sandbox's data file " + file.string() +
                                 " is not JSON: " + error.what());
    }
}

// The keys read with at() are required and throw when absent; those read with value() fall back to
// a default.
Machine ToMachine(const json& entry, int roomId) {
    Machine m;
    m.RoomId = roomId;
    m.Name = entry.at("name").get<std::string>();
    m.ServerName = entry.at("server_name").get<std::string>();
    m.Title = entry.value("title", m.Name);
    m.Lines = entry.value("lines", m.Lines);
    m.Reels = entry.value("reels", m.Reels);
    m.Rows = entry.value("rows", m.Rows);
    m.Seats = entry.value("seats", m.Seats);
    // One seat stays free for a player: with 5 seats, 9 bots become 4 and -1 becomes 0.
    m.Bots = std::clamp(entry.value("bots", m.Bots), 0, m.Seats - 1);
    if (const auto pace = entry.find("botSpinSeconds"); pace != entry.end()) {
        const auto seconds = pace->get<std::vector<double>>();
        // [6, 14] and [6, 6] pass; [6], [0, 5] and [8, 6] are refused.
        if (seconds.size() != 2 || !(seconds[0] > 0) || seconds[1] < seconds[0]) {
            throw std::runtime_error("The sandbox machine " + m.Name +
                                     " needs botSpinSeconds as [least, most], above 0");
        }
        m.BotPaceMin = seconds[0];
        m.BotPaceMax = seconds[1];
    }
    m.RoomBonusTotal = entry.value("roomBonusSpins", 0);
    m.JackpotSeed = entry.value("jackpotSeed", std::int64_t{0});
    m.Symbols = entry.at("symbols").get<std::vector<std::string>>();
    m.Bets = entry.at("bets").get<std::vector<std::int64_t>>();
    std::ranges::sort(m.Bets);
    if (m.Symbols.size() < 3 || m.Bets.empty() || m.Lines < 1) {
        throw std::runtime_error("The sandbox machine " + m.Name + " needs symbols, bets and lines");
    }
    return m;
}

// The keys of a lobby entry that the gateway sends; the rest of a machine's entry is the room's. The
// client knows a machine by "Machine" and its server name: the address of its scene and content.
json LobbyEntry(const json& entry, int order) {
    // A server name of "7" gives the name "Machine7". The order falls back to the room id, hence
    // to the entry's place in the file.
    return {{"name", "Machine" + entry.at("server_name").get<std::string>()},
            {"server_name", entry.at("server_name")},
            {"title", entry.value("title", "")},
            {"order", entry.value("order", order)},
            {"isActive", 1},
            {"isElimination", entry.value("isElimination", false)},
            {"asset", entry.value("asset", "")},
            {"label", entry.value("label", "none")},
            {"unlockLevel", entry.value("unlockLevel", 0)},
            {"isVoiceChat", entry.value("isVoiceChat", false)},
            {"in_test_mode", false},
            {"view_for_users_group", 1}};
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& folder)
    : _store(Read(folder / "store.json")),
      _promotions(Read(folder / "promotions.json")),
      _bonuses(Read(folder / "bonuses.json")) {
    const auto machines = Read(folder / "machines.json");
    _machineList = std::make_unique<json>(json::array());
    int roomId = 1;
    // The machines' data files stand beside the sandbox's own, as the program installs them.
    std::filesystem::path share = folder.lexically_normal();
    // A folder given as "a/data/" has an empty last part; without this step its parent would be
    // "a/data" and not "a".
    if (share.filename().empty()) share = share.parent_path();
    share = share.parent_path() / "machines";
    for (const auto& entry : machines->at("machines")) {
        _machines.push_back(ToMachine(entry, roomId));
        Machine& machine = _machines.back();
        if ((machine.Pays = ReadPayMachine(share / machine.Name / "machine.json"))) {
            machine.Reels = machine.Pays->Reels;
            machine.Rows = machine.Pays->Rows;
            machine.Lines = static_cast<int>(machine.Pays->Lines.size());
            // The client builds its mini machines from the same file, so the room must agree.
            if (machine.Pays->Seats > 0) {
                machine.Seats = machine.Pays->Seats;
                // ToMachine limited the bots by the entry's own seats; 4 bots with a data file of
                // 3 seats become 2.
                machine.Bots = std::clamp(machine.Bots, 0, machine.Seats - 1);
            }
            // Without a room-bonus game the counter would hold the player's spin end for ever.
            if (!machine.Pays->RoomBonus) machine.RoomBonusTotal = 0;
        }
        _machineList->push_back(LobbyEntry(entry, roomId));
        ++roomId;
    }
}

// Defined here because the header only declares json, and unique_ptr needs the full type to delete
// it.
Catalogue::~Catalogue() = default;

// Null for an unknown name. The list does not change after construction, so the pointer lasts as
// long as the catalogue.
const Machine* Catalogue::FindByServerName(const std::string& serverName) const {
    const auto found = std::ranges::find(_machines, serverName, &Machine::ServerName);
    return found == _machines.end() ? nullptr : &*found;
}

const json& Catalogue::MachineList() const {
    return *_machineList;
}
const json& Catalogue::Store() const {
    return *_store;
}
const json& Catalogue::Promotions() const {
    return *_promotions;
}
const json& Catalogue::Bonuses() const {
    return *_bonuses;
}

namespace {

// Walks objects and arrays to any depth and changes string values, not keys. The base is joined as
// it is: "content:a.png" with "host/" gives "host/a.png", so the base must bring its own slash.
void Resolve(json& node, const std::string& base) {
    if (node.is_string()) {
        const std::string text = node.get<std::string>();
        if (text.starts_with("content:")) node = base + text.substr(8);
        return;
    }
    if (node.is_structured())
        for (auto& child : node) Resolve(child, base);
}

}  // namespace

void Catalogue::ResolveContent(const std::string& base) {
    Resolve(*_promotions, base);
    Resolve(*_store, base);
}

}  // namespace Quimbel::Sandbox
