// Pays a grid by the machine's paytable: lines (or ways) from the left with wilds standing in,
// scatters anywhere for free spins, bonus symbols anywhere for the bonus level.
#include "sandbox/game/paytable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "sandbox/game/records.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

// Joins cell numbers with semicolons: 0, 4 and 8 become "0;4;8", and no cells give an empty
// string.
std::string Indexes(const std::vector<int>& cells) {
    std::string text;
    for (int cell : cells) text += (text.empty() ? "" : ";") + std::to_string(cell);
    return text;
}

// Builds one result entry. Type 0 is a line or ways win, 1 the scatters and 3 the bonus symbols;
// the last two come with number 0 and amount 0, because their award is kept in other fields of the
// Payout.
json Line(int number, std::int64_t won, const std::vector<std::string>& symbols,
          const std::vector<int>& cells, int type) {
    return Records::Make(Records::Ext("vo.SpinLineResultVO"),
                         {{"lineNumber", number},
                          {"wonAmount", won},
                          {"streak", static_cast<int>(cells.size())},
                          {"symbols", symbols},
                          {"symbolIndexes", Indexes(cells)},
                          {"symbolStreak", symbols.empty() ? "" : symbols.front()},
                          {"lineType", type}});
}

// Pays[0] belongs to a run of one. With pays of 0, 0, 5, 20, 100 a run of 3 gives 5 and a run of 6
// gives 0. The null check lets PayLine ask even when it has met no plain symbol.
std::int64_t PayOf(const PayMachine::Symbol* symbol, int count) {
    if (!symbol || count < 1 || count > static_cast<int>(symbol->Pays.size())) return 0;
    return symbol->Pays[count - 1];
}

// A symbol without a role counts as plain. A name that the machine does not know is neither plain
// nor wild, so it ends a run.
bool Plain(const PayMachine::Symbol* symbol) {
    return symbol && (symbol->Role.empty() || symbol->Role == "plain");
}

bool Wild(const PayMachine::Symbol* symbol) {
    return symbol && symbol->Role == "wild";
}

// The best pay of one line: the run of a plain symbol with wilds, or of wilds alone.
void PayLine(const PayMachine& m, const std::vector<std::string>& grid, int number, std::int64_t bet,
             Payout& out) {
    // Line numbers start at 1. ReadPayMachine has kept only lines with one valid row per reel, so
    // the indexing here needs no checks of its own.
    const auto& rows = m.Lines[number - 1];
    std::vector<int> cells;
    // The grid is stored reel by reel: with 3 rows, reel 2 and row 1 make cell 7.
    for (int reel = 0; reel < m.Reels; ++reel) cells.push_back(reel * m.Rows + rows[reel]);
    const PayMachine::Symbol* paying = nullptr;
    int run = 0, wilds = 0;
    for (int cell : cells) {
        const PayMachine::Symbol* symbol = m.Find(grid[cell]);
        if (Wild(symbol)) {
            ++run;
            // Only wilds ahead of the first plain symbol can pay as a run of their own. Wild,
            // wild, A, wild, B gives a run of 4 for A and 2 wilds.
            if (!paying) ++wilds;
            continue;
        }
        // Comparing pointers is enough, since Find returns the same entry for the same name.
        if (!Plain(symbol) || (paying && symbol != paying)) break;
        paying = symbol;
        ++run;
    }
    const PayMachine::Symbol* wild = nullptr;
    for (const auto& symbol : m.Symbols)
        if (Wild(&symbol)) wild = &symbol;
    const std::int64_t withPlain = PayOf(paying, run);
    const std::int64_t wildsAlone = PayOf(wild, wilds);
    // The line pays once, by the better reading: if four A pay 10 and two wilds pay 25, the wilds
    // win and only the first two cells are reported. A tie goes to the plain symbol.
    const bool alone = wildsAlone > withPlain;
    const int count = alone ? wilds : run;
    const std::int64_t pay = (alone ? wildsAlone : withPlain) * bet;
    if (pay <= 0) return;
    cells.resize(count);
    std::vector<std::string> names;
    for (int cell : cells) names.push_back(grid[cell]);
    out.Won += pay;
    out.Lines.push_back(Line(number, pay, names, cells, 0));
}

// Ways: a plain symbol on neighbouring reels from the left, in any row, pays once per way.
void PayWays(const PayMachine& m, const std::vector<std::string>& grid, std::int64_t bet, Payout& out) {
    int number = 0;
    for (const auto& symbol : m.Symbols) {
        if (!Plain(&symbol)) continue;
        std::vector<int> cells;
        std::int64_t ways = 1;
        int reels = 0;
        for (int reel = 0; reel < m.Reels; ++reel) {
            int here = 0;
            for (int row = 0; row < m.Rows; ++row) {
                const int cell = reel * m.Rows + row;
                // A wild counts towards each plain symbol in turn, so one wild cell can be part of
                // several wins.
                if (grid[cell] == symbol.Name || Wild(m.Find(grid[cell]))) {
                    ++here;
                    cells.push_back(cell);
                }
            }
            if (here == 0) break;
            // With 2, 1 and 3 matching cells on the first three reels and none on the fourth, the
            // symbol has 6 ways over 3 reels. If three pay 5 and the bet is 10, that makes 5 * 6 *
            // 10 = 300.
            ways *= here;
            ++reels;
        }
        // Counted before the pay is known, so a symbol keeps its number whether or not the symbols
        // before it have won.
        ++number;
        const std::int64_t pay = PayOf(&symbol, reels) * ways * bet;
        if (pay <= 0) continue;
        std::vector<std::string> names;
        for (int cell : cells) names.push_back(grid[cell]);
        out.Won += pay;
        out.Lines.push_back(Line(number, pay, names, cells, 0));
    }
}

std::vector<int> CellsWith(const PayMachine& m, const std::vector<std::string>& grid,
                           const std::string& role) {
    std::vector<int> cells;
    for (int cell = 0; cell < static_cast<int>(grid.size()); ++cell) {
        const auto* symbol = m.Find(grid[cell]);
        if (symbol && symbol->Role == role) cells.push_back(cell);
    }
    return cells;
}

// The reels after the one that brings the scatters to one short of the trigger keep the player waiting.
void Anticipation(const PayMachine& m, const std::vector<int>& scatters, Payout& out) {
    int seen = 0;
    // The last reel is left out, as no reel after it could keep anybody waiting. With 5 reels, a
    // trigger of 3 and scatters on reels 0 and 2, the count reaches 2 at reel 2, so the wait runs
    // from reel 3 to reel 4.
    for (int reel = 0; reel < m.Reels - 1; ++reel) {
        seen += static_cast<int>(
            std::ranges::count_if(scatters, [&](int cell) { return cell / m.Rows == reel; }));
        if (seen >= m.FreeSpinsTrigger - 1) {
            out.StartAnticipation = reel + 1;
            out.EndAnticipation = m.Reels - 1;
            return;
        }
    }
}

}  // namespace

// Gives the first symbol of that name, or null. The pointer leads into Symbols and holds only as
// long as that vector is unchanged.
const PayMachine::Symbol* PayMachine::Find(const std::string& name) const {
    const auto found = std::ranges::find(Symbols, name, &Symbol::Name);
    return found == Symbols.end() ? nullptr : &*found;
}

// Returns null if the file cannot be opened, is not a JSON object or describes a machine that
// cannot be played. Absent keys take the defaults given here.
std::shared_ptr<const PayMachine> ReadPayMachine(const std::filesystem::path& path) {
    std::ifstream stream(path);
    if (!stream) return nullptr;
    const json file = json::parse(stream, nullptr, false);
    if (!file.is_object()) return nullptr;
    auto m = std::make_shared<PayMachine>();
    m->Reels = file.value("reels", 5);
    m->Rows = file.value("rows", 3);
    m->Seats = file.value("seats", 0);
    m->Ways = file.value("kind", "") == "ways";
    m->RoomBonus = file.value("room_bonus", false);
    m->Sticky = file.value("sticky", false);
    m->Lottery = file.value("lottery", false);
    for (const json& entry : file.value("symbols", json::array()))
        m->Symbols.push_back({entry.value("name", ""), entry.value("role", ""),
                              entry.value("pays", std::vector<std::int64_t>{})});
    m->Strips = file.value("strips", std::vector<std::vector<std::string>>{});
    for (const json& line : file.value("lines", json::array())) {
        auto rows = line.get<std::vector<int>>();
        // A line of the wrong length or with a row outside the grid is dropped without failing the
        // file, because PayLine would read out of bounds with it.
        const bool fits = static_cast<int>(rows.size()) == m->Reels &&
                          std::ranges::all_of(rows, [&](int r) { return r >= 0 && r < m->Rows; });
        if (fits) m->Lines.push_back(std::move(rows));
    }
    const json free = file.value("free_spins", json::object());
    m->FreeSpinsTrigger = free.value("trigger", 3);
    m->FreeSpins = free.value("spins", 8);
    const json bonus = file.value("bonus", json::object());
    m->BonusTrigger = bonus.value("trigger", 3);
    m->BonusPrizeTimes = bonus.value("prize", std::int64_t{20});
    // GridAt takes one strip per reel. A strip at least as long as the reel is high never shows
    // one position twice, and it is not empty, which the random range in RandomStops depends on.
    const bool playable =
        static_cast<int>(m->Strips.size()) == m->Reels &&
        std::ranges::all_of(m->Strips,
                            [&](const auto& s) { return static_cast<int>(s.size()) >= m->Rows; }) &&
        !m->Lines.empty();
    return playable ? m : nullptr;
}

std::vector<int> RandomStops(const PayMachine& m, std::mt19937_64& random) {
    std::vector<int> stops;
    for (const auto& strip : m.Strips)
        stops.push_back(std::uniform_int_distribution<int>(0, static_cast<int>(strip.size()) - 1)(random));
    return stops;
}

// Fills the grid in the cell order that the pay methods expect. A reel without a stop starts at 0.
std::vector<std::string> GridAt(const PayMachine& m, const std::vector<int>& stops) {
    std::vector<std::string> grid;
    for (int reel = 0; reel < m.Reels; ++reel) {
        const auto& strip = m.Strips[reel];
        const int stop = reel < static_cast<int>(stops.size()) ? stops[reel] : 0;
        for (int row = 0; row < m.Rows; ++row) {
            // Wraps round the strip's end, for negative stops too: on a strip of 10, stop 9 shows
            // positions 9, 0 and 1, and stop -1 also begins at (-1 + 10) % 10 = 9.
            const auto at = static_cast<std::size_t>(
                ((stop + row) % static_cast<int>(strip.size()) + static_cast<int>(strip.size())) %
                static_cast<int>(strip.size()));
            grid.push_back(strip[at]);
        }
    }
    return grid;
}

Payout Evaluate(const PayMachine& m, std::vector<std::string> grid, std::int64_t bet, std::int64_t totalBet,
                bool freeSpin) {
    Payout out;
    // Makes the grid exactly reels times rows long, cutting extra cells and filling absent ones
    // with the first symbol, so that the cell numbers used below exist.
    grid.resize(static_cast<std::size_t>(m.Reels) * m.Rows, m.Symbols.empty() ? "" : m.Symbols.front().Name);
    out.Grid = grid;
    if (m.Ways)
        PayWays(m, grid, bet, out);
    else
        for (int number = 1; number <= static_cast<int>(m.Lines.size()); ++number)
            PayLine(m, grid, number, bet, out);
    const auto scatters = CellsWith(m, grid, "scatter");
    Anticipation(m, scatters, out);
    // A free spin can win on lines or ways, but it brings neither further free spins nor a bonus.
    if (freeSpin) return out;
    if (static_cast<int>(scatters.size()) >= m.FreeSpinsTrigger) {
        out.FreeSpins = m.FreeSpins;
        std::vector<std::string> names;
        for (int cell : scatters) names.push_back(grid[cell]);
        out.Lines.push_back(Line(0, 0, names, scatters, 1));
    }
    const auto bonus = CellsWith(m, grid, "bonus");
    if (static_cast<int>(bonus.size()) >= m.BonusTrigger) {
        // Based on the total bet, not on the bet per line: 20 times a total of 500 is 10000. It is
        // not added to Won.
        out.BonusPrize = m.BonusPrizeTimes * totalBet;
        std::vector<std::string> names;
        for (int cell : bonus) names.push_back(grid[cell]);
        out.Lines.push_back(Line(0, 0, names, bonus, 3));
    }
    return out;
}

}  // namespace Quimbel::Sandbox
