#include "core/dialogs/dialog_data.h"
#include "core/models/session_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "scenes/dialogs/machine/machine_dialog_templates.h"
#include "scenes/kit/kit.h"
#include "slots/dialogs/machine_dialog_data.h"

// The machine's dialogs as the controller and the top bar open them, with the amounts of a lucky run.
namespace Quimbel {
namespace {

SpriteRef Page(Color centre, Color edge, unsigned seed) {
    return Sprite::Document(Svg::Backdrop({800, 450}, centre, edge, Color::Hex(0xffd24a, 0.3f), seed));
}

void ShowPaytable() {
    auto request = MakeDialog<PaytableDialogData>();
    request->BackgroundImages = {Page(Color::Hex(0x2b7bd0), kit::Colors::Night, 1)};
    request->Pages = {
        {"WILD GHOST", "👻 stands in for every symbol but 🎃. Five ghosts pay 1,000 times the line bet."},
        {"FREE SPINS", "Three or more 🎃 anywhere start 8 free spins."},
        {"HAUNTED BONUS", "Three 🏚️ on reels 1, 3 and 5 open the haunted house."}};
    request->Show();
}

// A player rich enough for the two lower rooms, so that the picture shows an open room and a locked one.
void ShowBetSelect() {
    Engine::Current().ProjectInjector().Get<SessionModel>().SetBalance(245'090'000);
    MakeDialog<BetsSelectionDialogData>("MachineHauntedHouse")->Show();
}

}  // namespace

std::vector<TourStop> MachineDialogTourStops() {
    return {
        {"BigWinDialog", [] { MakeDialog<BigWinDialogData>(48'600, nullptr)->Show(); }, 1.6f},
        {"JackpotDialog", [] { MakeDialog<JackpotDialogData>(1'250'000)->Show(); }, 2.4f},
        {"FreeSpinSummaryDialog",
         [] { MakeDialog<FreeSpinSummaryDialogData>(12'480, 10, nullptr, nullptr)->Show(); }, 2.4f},
        {"StillPlayingDialog", [] { MakeDialog<StillPlayingDialogData>(0, nullptr, nullptr)->Show(); }},
        {"WelcomeBackDialog",
         [] {
             MakeDialog<WelcomeBackDialogData>(StartMachineModel{"HauntedHouse", "MachineHauntedHouse"})
                 ->Show();
         }},
        {"PaytableDialog", ShowPaytable},
        {"BetSelectDialog", ShowBetSelect},
    };
}

}  // namespace Quimbel
