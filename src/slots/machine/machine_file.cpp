/*
 * Turns a machine.json into a MachineDefinition, and a definition into the settings, labels,
 * sounds and symbols that a scene's components get from the injector. ReadMachineFile reads the
 * name and grid size first, then the symbols, the strips, the lines and the rest. That order
 * matters: strips are checked against the symbols, and strips and lines against the grid.
 * MachineFiles finds the files on disk, and MachineGeneralDataInstaller fills its data when
 * constructed, except for the sounds, which it loads when it binds.
 */
#include "slots/machine/machine_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "core/helpers/log_helper.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/storage/paths.h"

namespace Quimbel {
namespace {

using nlohmann::json;

// The path is made on first use. Until SetContentFolder is called it is empty, and the machine
// paths built from it are relative to the working directory.
std::filesystem::path& ContentFolder() {
    static std::filesystem::path folder;
    return folder;
}

// The name is part of the message, so ReadMachineFile sets it before any reader runs.
void Warn(const MachineDefinition& machine, const std::string& what) {
    LogHelper::Error(fmt::format("Machine '{}': {}", machine.Name, what), "MachineFile");
}

// The match is exact, capitals included: "wild" is a wild, while "Wild", an unknown word or no
// role at all gives a plain symbol.
SymbolRole RoleOf(const std::string& role) {
    if (role == "wild") return SymbolRole::Wild;
    if (role == "scatter") return SymbolRole::Scatter;
    if (role == "bonus") return SymbolRole::Bonus;
    if (role == "blank") return SymbolRole::Blank;
    return SymbolRole::Plain;
}

void ReadSymbols(const json& file, MachineDefinition& machine) {
    const json symbols = file.value("symbols", json::array());
    for (const json& entry : symbols) {
        // The object test comes first because value() throws on anything else. A missing name
        // reads as a JSON null, which is not a string, so it is skipped like a wrong one.
        if (!entry.is_object() || !entry.value("name", json()).is_string()) {
            Warn(machine, "a symbol without a name is skipped");
            continue;
        }
        MachineSymbolEntry symbol;
        symbol.Name = entry["name"].get<std::string>();
        symbol.Emoji = entry.value("emoji", "");
        symbol.Svg = entry.value("svg", "");
        symbol.Role = RoleOf(entry.value("role", ""));
        const json pays = entry.value("pays", json::array());
        // A pay that is not a whole number becomes 0 instead of being dropped, so the later pays
        // keep their places: 5, "x", 50 reads as 5, 0, 50.
        for (const json& pay : pays)
            symbol.Pays.push_back(pay.is_number_integer() ? pay.get<std::int64_t>() : 0);
        machine.Symbols.push_back(std::move(symbol));
    }
    // The list must not stay empty, because ReadStrips takes a remainder by its size when it pads
    // a reel.
    if (machine.Symbols.empty()) {
        Warn(machine, "no symbols; a plain set stands in");
        for (const char* emoji : {"🍒", "🍋", "🔔", "⭐"}) machine.Symbols.push_back({emoji, emoji});
    }
}

bool IsSymbol(const MachineDefinition& machine, const std::string& name) {
    return std::ranges::any_of(machine.Symbols, [&](const auto& symbol) { return symbol.Name == name; });
}

// A strip that is missing or names unknown symbols is padded from the symbol list, so every reel turns.
void ReadStrips(const json& file, MachineDefinition& machine) {
    const json strips = file.value("strips", json::array());
    // The loop follows the machine's reel count, not the file's: strips beyond it are ignored, and
    // a missing one starts empty and is padded below.
    for (std::int32_t reel = 0; reel < machine.Reels; ++reel) {
        std::vector<std::string> strip;
        if (reel < static_cast<std::int32_t>(strips.size()) && strips[reel].is_array()) {
            for (const json& name : strips[reel]) {
                if (name.is_string() && IsSymbol(machine, name.get<std::string>()))
                    strip.push_back(name.get<std::string>());
                else
                    Warn(machine, fmt::format("reel {} names an unknown symbol", reel + 1));
            }
        }
        // A strip needs at least as many names as there are visible rows, and a shorter one is
        // filled to two more than that. With 3 rows and symbols A, B, C, D, the strip D, A becomes
        // D, A, A, B, C, while a strip of three is left alone.
        if (static_cast<std::int32_t>(strip.size()) < machine.Rows) {
            Warn(machine, fmt::format("reel {} has a short strip; padded", reel + 1));
            for (std::size_t i = 0; static_cast<std::int32_t>(strip.size()) < machine.Rows + 2; ++i)
                strip.push_back(machine.Symbols[i % machine.Symbols.size()].Name);
        }
        machine.Strips.push_back(std::move(strip));
    }
}

void ReadLines(const json& file, MachineDefinition& machine) {
    const json lines = file.value("lines", json::array());
    for (const json& line : lines) {
        std::vector<std::int32_t> rows;
        // A row that is not a whole number turns into -1, which fails the range test below, so the
        // whole line is dropped and its other rows do not shift to the wrong reels.
        for (const json& row : line) rows.push_back(row.is_number_integer() ? row.get<std::int32_t>() : -1);
        // A line gives one row for each reel, counted from 0: on 5 reels and 3 rows it needs five
        // numbers from 0 to 2.
        const bool fits =
            static_cast<std::int32_t>(rows.size()) == machine.Reels &&
            std::ranges::all_of(rows, [&](std::int32_t r) { return r >= 0 && r < machine.Rows; });
        if (fits)
            machine.Paylines.push_back(std::move(rows));
        else
            Warn(machine, "a line outside the grid is skipped");
    }
    // Without a usable line, each row gets a straight one, beginning with the second row: 3 rows
    // give lines on rows 1, 2 and 0. A single row gives 0.
    if (machine.Paylines.empty()) {
        for (std::int32_t row = 0; row < machine.Rows; ++row)
            machine.Paylines.emplace_back(machine.Reels, (row + 1) % machine.Rows);
    }
}

void ReadRest(const json& file, MachineDefinition& machine) {
    const json bets = file.value("bet_selections", json::array());
    for (const json& bet : bets)
        if (bet.is_number_integer()) machine.BetSelections.push_back(bet.get<std::int64_t>());
    // The bet rooms are expected in ascending order, and the room join picks its minimum bet from
    // them by index.
    std::ranges::sort(machine.BetSelections);
    // The object is kept in a local because items() only refers to it; called on a temporary, it
    // would leave the loop reading a destroyed value.
    const json sounds = file.value("sounds", json::object());
    // An entry that is not text is left out, so Clip later finds no such role and takes its
    // fallback.
    for (const auto& [role, score] : sounds.items())
        if (score.is_string()) machine.Sounds[role] = score.get<std::string>();
    const json palette = file.value("palette", json::object());
    for (const auto& [role, colour] : palette.items())
        if (colour.is_string()) machine.Palette[role] = colour.get<std::string>();
    const json pages = file.value("paytable", json::array());
    for (const json& page : pages)
        if (page.is_object()) machine.Paytable.push_back({page.value("title", ""), page.value("text", "")});
    const json free = file.value("free_spins", json::object());
    // A missing key keeps the definition's default. Triggers are at least 1, so that no spin sets
    // off a feature with zero symbols, and the free spins stay within 1 to 50: 80 becomes 50.
    machine.FreeSpinsTrigger = std::max(1, free.value("trigger", machine.FreeSpinsTrigger));
    machine.FreeSpins = std::clamp(free.value("spins", machine.FreeSpins), 1, 50);
    const json bonus = file.value("bonus", json::object());
    machine.BonusTrigger = std::max(1, bonus.value("trigger", machine.BonusTrigger));
    machine.BonusPrizeTimes = bonus.value("prize", machine.BonusPrizeTimes);
    machine.BonusGame = bonus.value("game", "");
    const json decorations = file.value("decorations", json::array());
    for (const json& entry : decorations) {
        if (!entry.is_object() || !entry.value("emoji", json()).is_string()) continue;
        const json at = entry.value("at", json::array());
        MachineDecoration decoration;
        decoration.Emoji = entry["emoji"].get<std::string>();
        // The position counts only as exactly two numbers; otherwise the decoration keeps its
        // default place.
        if (at.is_array() && at.size() == 2 && at[0].is_number() && at[1].is_number()) {
            decoration.X = at[0].get<float>();
            decoration.Y = at[1].get<float>();
        }
        // A size of 1000 is cut to 400, and one of 2 is raised to 8.
        decoration.Size = std::clamp(entry.value("size", decoration.Size), 8.0f, 400.0f);
        decoration.Glow = entry.value("glow", "");
        decoration.Pulse = entry.value("pulse", false);
        machine.Decorations.push_back(std::move(decoration));
    }
}

}  // namespace

std::optional<MachineDefinition> ReadMachineFile(const std::filesystem::path& path) {
    std::ifstream stream(path);
    if (!stream) return std::nullopt;
    // With exceptions switched off, broken JSON gives a discarded value. That is no object, so it
    // is refused below together with valid JSON of another shape, such as a list.
    const json file = json::parse(stream, nullptr, false);
    if (!file.is_object()) {
        LogHelper::Error("Machine file is not JSON: " + path.string(), "MachineFile");
        return std::nullopt;
    }
    MachineDefinition machine;
    // The folder's name stands in for a missing name, so machines/ocean/machine.json gives
    // "ocean". The server name and the title fall back on the result, which is why it is read
    // first.
    machine.Name = file.value("name", path.parent_path().filename().string());
    machine.ServerName = file.value("server_name", machine.Name);
    machine.Title = file.value("title", machine.Name);
    machine.Kind = file.value("kind", machine.Kind);
    machine.BetSelect = file.value("bet_select", false);
    machine.SkipBigWin = file.value("skip_big_win", false);
    machine.VoiceChat = file.value("voice_chat", false);
    machine.Lottery = file.value("lottery", false);
    machine.Sticky = file.value("sticky", false);
    // The limits apply before the readers run, since these build one strip per reel and check
    // lines against both numbers: 12 reels become 9.
    machine.Reels = std::clamp(file.value("reels", machine.Reels), 1, 9);
    machine.Rows = std::clamp(file.value("rows", machine.Rows), 1, 6);
    // The room's seats, the player's among them; the others show as mini machines.
    machine.Seats = std::clamp(file.value("seats", machine.Seats), 1, 12);
    ReadSymbols(file, machine);
    ReadStrips(file, machine);
    ReadLines(file, machine);
    ReadRest(file, machine);
    return machine;
}

void MachineFiles::SetContentFolder(std::filesystem::path folder) {
    ContentFolder() = std::move(folder);
}

// A downloaded copy, stored under the address, wins over the one in the content folder, stored
// under the name. The second path is returned without a check, and ReadMachineFile gives nothing
// if no file is there.
std::filesystem::path MachineFiles::Find(const std::string& address, const std::string& name) {
    const std::filesystem::path cached = Paths::Cache() / address / "machine.json";
    if (std::filesystem::exists(cached)) return cached;
    return ContentFolder() / "machines" / name / "machine.json";
}

std::vector<std::string> MachineFiles::Names() {
    std::vector<std::string> names;
    std::error_code error;
    // The error code makes a missing machines folder an empty list instead of an exception. The
    // names are sorted afterwards because a directory is listed in no particular order.
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "machines", error))
        if (std::filesystem::exists(entry.path() / "machine.json"))
            names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

MachineGeneralDataInstaller::MachineGeneralDataInstaller(MachineDefinition definition)
    : _definition(std::move(definition)) {
    machineInfo.ReelDisplaySize = _definition.Rows;
    machineInfo.IsWaysMachine = _definition.IsWays();
    machineInfo.IsVideoMachine = _definition.Kind == "video";
    machineInfo.IsClassic = _definition.IsClassic();
    // Bet selection needs at least one bet. Without any, the flag stays off, the default
    // BetSelections remain and the room is joined with Minbet.
    machineInfo.IsBetSelectMachine = _definition.BetSelect && !_definition.BetSelections.empty();
    machineInfo.SkipBigWin = _definition.SkipBigWin;
    if (!_definition.BetSelections.empty()) machineInfo.BetSelections = _definition.BetSelections;
    machineInfo.WinningLinesAmount = _definition.Lines();
    MachineLabels.SlotName = _definition.Title;
    MachineLabels.WelcomeTextTemplate = "WELCOME TO {0}";
    // The symbols go in by file order, which SpriteResources turns into ordinals. A repeated name
    // is dropped there, and the symbols after it move up by one.
    for (const MachineSymbolEntry& symbol : _definition.Symbols)
        ReelSymbolSprites.Sprites.push_back(
            SymbolSprite{symbol.Name, symbol.Emoji, symbol.Svg,
                         symbol.Svg.empty() ? nullptr : Sprite::Document(symbol.Svg)});
}

namespace {

// The fallback is used only when the file names no sound for the role; a named sound that fails to
// load is not replaced by it.
ClipRef Clip(const MachineDefinition& machine, const std::string& role, const std::string& fallback) {
    const auto found = machine.Sounds.find(role);
    return Engine::Current().Audio().Load(found == machine.Sounds.end() ? fallback : found->second);
}

}  // namespace

void MachineGeneralDataInstaller::InstallBindings(Injector& injector) {
    const MachineDefinition& m = _definition;
    MachineAudioData& audio = MachineSounds;
    audio.BackgroundMusicLoop = Clip(m, "music", "MachineMusicOcean");
    audio.FreeSpinMusic = Clip(m, "free_spin_music", "FreeSpinsMusic");
    audio.FreeSpinOverMusic = Clip(m, "free_spin_over_music", "FreeSpinsSummary");
    audio.IntroMusic = Clip(m, "intro", "FreeSpinsTrigger");
    audio.BigWinEffect = Clip(m, "big_win", "BigWinMusic");
    audio.ReelStopEffect = {Clip(m, "reel_stop", "ReelStop")};
    audio.RegualrWinEffects = {Clip(m, "win_small", "WinSmall"), Clip(m, "win_medium", "WinMedium")};
    audio.CollectCoins = Clip(m, "collect", "CoinShower");
    audio.DecreaseBet = Clip(m, "bet_down", "BetDown");
    audio.IncreaseBet = Clip(m, "bet_up", "BetUp");
    audio.SpinClick = Clip(m, "spin", "SpinButton");
    audio.AnticipationSound = Clip(m, "anticipation", "ReelAnticipation");
    // Clips that did not load are taken out, so those who pick from these lists meet no null. The
    // rest move up, and a list may end up empty: without the small win clip, the medium one is at
    // index 0.
    std::erase(audio.RegualrWinEffects, nullptr);
    std::erase(audio.ReelStopEffect, nullptr);
    // The sounds are complete by this point, so a component that receives them does not see a
    // half-filled set.
    injector.BindInstance(machineInfo);
    injector.BindInstance(MachineLabels);
    injector.BindInstance(MachineSounds);
    injector.BindInstance(ReelSymbolSprites, "ReelSymbolSprites");
    injector.BindInstance(_definition);
}

}  // namespace Quimbel
