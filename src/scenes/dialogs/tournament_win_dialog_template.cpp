#include "core/dialogs/tournament_win_dialog.h"
#include "platform/engine/engine.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/kit/kit.h"

namespace Quimbel {
namespace {

constexpr int CrownLevels = 5;

// A row of crown slots: a faint crown marks each level, a bright one each level the tournament had.
void BuildCrowns(Object& panel, TournamentWinDialog& dialog) {
    Object& row = kit::Node(panel, "Crowns", {{0, -22}, {CrownLevels * 70.0f, 64}});
    for (int level = 0; level < CrownLevels; ++level) {
        const kit::Place place{{(level - (CrownLevels - 1) / 2.0f) * 70, 0}, {58, 58}};
        kit::Symbol(row, "Slot" + std::to_string(level + 1), "👑", place).GetObject().Alpha = 0.22f;
        dialog.Crowns.push_back(
            kit::Symbol(row, "Crown" + std::to_string(level + 1), "👑", place).GetObject());
    }
}

}  // namespace

void BuildTournamentWinDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<TournamentWinDialog>();
    dialog.WinSound = Engine::Current().Audio().Load("JackpotWin");
    // A fountain of coins behind the panel: they arc out over its edges and leave its texts clear.
    auto& coins = kit::Burst(root, "Coins", {{0, 80}, {80, 80}});
    coins.Count = 18;
    coins.Rate = 7;
    coins.Duration = 1e6f;
    coins.Speed = 1150;
    coins.SpeedSpread = 0.25f;
    coins.Spread = 42;
    coins.Lifetime = 2.2f;
    Object& panel = kit::DialogPanel(root, {.Title = "TOURNAMENT WIN!", .Size = {700, 580}, .Close = false});
    kit::Emblem(panel, "Emblem", "🏆", {{0, -165}, {150, 150}});
    BuildCrowns(panel, dialog);

    Object& rank = kit::Panel(panel, "Rank", {{0, 56}, {300, 74}}, kit::Tone::Night);
    kit::Text(rank, "Caption", "RANK", kit::Heading(30), {{-62, 0}, {130, 50}});
    TextStyle place = kit::Money(46);
    dialog.Rank = kit::Text(rank, "Value", "1", place, {{70, 0}, {120, 60}});

    dialog.WonAmount = kit::Text(panel, "WonAmount", "$0", kit::Money(72), {{0, 140}, {600, 90}});
    dialog.PositiveButton = kit::MakeButton(
        panel, "Collect", {"COLLECT", {{0, -66}, {290, 90}, {0.5f, 1}}, kit::ButtonColor::Green});
}

}  // namespace Quimbel
