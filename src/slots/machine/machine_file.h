#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/objects/component.h"
#include "slots/machine/machine_data.h"

namespace Quimbel {

class Injector;

// What a symbol does besides paying along a line.
enum class SymbolRole { Plain, Wild, Scatter, Bonus, Blank };

struct MachineSymbolEntry {
    std::string Name;
    std::string Emoji;
    std::string Svg;
    SymbolRole Role = SymbolRole::Plain;
    std::vector<std::int64_t> Pays;  // times the per-line bet, by count in a row (index 0 = one symbol)
};

// A picture of the machine's own round its cabinet, drawn behind the cabinet and the room.
struct MachineDecoration {
    std::string Emoji;
    float X = 0, Y = 0;  // from the cabinet's middle, in design units
    float Size = 60;
    std::string Glow;  // "#rrggbb" or "#rrggbbaa" round it; none when empty
    bool Pulse = false;
};

struct PaytablePage {
    std::string Title;
    std::string Text;
};

// A machine's data file (content/machines/<name>/machine.json), the one source of everything that
// makes machines differ: kind, grid, symbols, strips, paytable, lines, bets, sounds and palette. The
// sandbox reads the same file to pay what the reels show.
struct MachineDefinition {
    std::string Name;  // the content folder's name
    std::string ServerName;
    std::string Title;
    std::string Kind = "video";  // plain, video, ways, classic
    bool BetSelect = false, SkipBigWin = false, VoiceChat = false, Lottery = false, Sticky = false;
    std::int32_t Reels = 5, Rows = 3;
    std::int32_t Seats = 5;                           // the room's, the player's among them
    std::vector<std::vector<std::int32_t>> Paylines;  // the row of each reel, per line
    std::vector<MachineSymbolEntry> Symbols;
    std::vector<std::vector<std::string>> Strips;  // per reel, in strip order
    std::int32_t FreeSpinsTrigger = 3;             // scatters anywhere
    std::int32_t FreeSpins = 8;
    std::int32_t BonusTrigger = 3;      // bonus symbols anywhere
    std::int64_t BonusPrizeTimes = 20;  // the bonus level's prize, times the full bet
    std::vector<std::int64_t> BetSelections;
    std::map<std::string, std::string> Sounds;   // role -> score name
    std::map<std::string, std::string> Palette;  // role -> colour, "#rrggbb" or "#rrggbbaa"
    std::vector<PaytablePage> Paytable;
    std::string BonusGame;  // the kind of the machine's own bonus game, none when empty
    std::vector<MachineDecoration> Decorations;

    std::int32_t Lines() const { return static_cast<std::int32_t>(Paylines.size()); }
    bool IsWays() const { return Kind == "ways"; }
    bool IsClassic() const { return Kind == "classic"; }
    std::string ClientName() const { return "Machine" + ServerName; }
};

// Reads a data file; bad parts are logged and padded so that the machine still plays. None when the
// file is missing or not JSON.
std::optional<MachineDefinition> ReadMachineFile(const std::filesystem::path& file);

// Where machine bundles are found: the user's cache under the bundle address, else the program's
// own content (the built-in machines, and tests).
class MachineFiles {
public:
    static void SetContentFolder(std::filesystem::path folder);
    static std::filesystem::path Find(const std::string& address, const std::string& name);
    // The machines of the program's content: the folders that hold a data file, by name.
    static std::vector<std::string> Names();
};

// The machine scene's installer: owns the machine's records and binds them for every component of
// the scene. Add it to the scene root before anything that needs them.
class MachineGeneralDataInstaller final : public Component {
public:
    explicit MachineGeneralDataInstaller(MachineDefinition definition);

    MachineInfoData machineInfo;
    MachineLabelsData MachineLabels;
    MachineAudioData MachineSounds;
    SpriteResources ReelSymbolSprites;
    const MachineDefinition& Definition() const { return _definition; }

    void InstallBindings(Injector& injector);

private:
    MachineDefinition _definition;
};

}  // namespace Quimbel
