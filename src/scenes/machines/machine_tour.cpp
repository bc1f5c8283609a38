// The machine's pictures for the tour: seated at rest, spinning, showing a line win, a big win and
// free spins. The game server stays silent in the tour, so its replies are published here instead.
#include <fmt/format.h>

#include "core/base/singletons.h"
#include "core/bus/events_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/net/gameserver/game_room.h"
#include "scenes/catalogue.h"
#include "scenes/machines/machine_scene.h"
#include "slots/bonus/haunted_house_bonus_level.h"
#include "slots/machine/base_machine_manager.h"

namespace Quimbel {
namespace {

using GameServer::Models::SpinLineResultModel;
using GameServer::Models::SpinResultModel;
using GameServer::Models::SpinResultResponseModel;
using GameServer::Models::TakeSeatResponseModel;

enum class Moment { Rest, Spinning, Lines, BigWin, FreeSpins, SeriesEnd, Bonus, BonusWon };

BaseMachineManager* Controller() {
    for (Object* scene : Engine::Current().GetScenes().Loaded())
        if (auto* controller = scene->GetInChildren<BaseMachineManager>()) return controller;
    return nullptr;
}

SpinResultModel Outcome(std::int64_t won, bool lines) {
    SpinResultModel outcome;
    outcome.SymbolsList = {"anchor", "crown",  "gem",   "compass", "crown",   "map",   "gem",  "octopus",
                           "crown",  "parrot", "crown", "anchor",  "trident", "crown", "shell"};
    outcome.TotalWon = won;
    if (lines) {
        outcome.Lines.push_back(SpinLineResultModel{
            1, won, 5, {"crown", "crown", "crown", "crown", "trident"}, {1, 4, 8, 10, 13}, "crown", 0});
        outcome.Lines.push_back(SpinLineResultModel{4, 0, 3, {"gem", "gem", "gem"}, {2, 5, 6}, "gem", 0});
    }
    return outcome;
}

// Ghost Manor's grid, with three candles along the middle row.
SpinResultModel HauntedOutcome() {
    SpinResultModel outcome;
    outcome.SymbolsList = {"bat",   "candle", "pumpkin", "web", "candle",  "vampire", "skull",  "candle",
                           "ghost", "moon",   "candle",  "bat", "crystal", "pumpkin", "vampire"};
    outcome.TotalWon = 60'000;
    outcome.Lines.push_back(SpinLineResultModel{
        1, 60'000, 4, {"candle", "candle", "candle", "candle"}, {1, 4, 7, 10}, "candle", 0});
    return outcome;
}

// Moon Rocket's grid, with four stars along the middle row.
SpinResultModel SpaceOutcome() {
    SpinResultModel outcome;
    outcome.SymbolsList = {"ufo",  "star",   "moon", "comet", "star", "rocket", "alien", "star",
                           "nova", "planet", "star", "ufo",   "moon", "galaxy", "rocket"};
    outcome.TotalWon = 150'000;
    outcome.Lines.push_back(
        SpinLineResultModel{1, 150'000, 4, {"star", "star", "star", "star"}, {1, 4, 7, 10}, "star", 0});
    return outcome;
}

// The machine's room as the game server would have joined it, with the jackpot that the sticky-wild
// machine shows on its cabinet.
void JoinedRoom(const std::string& machine) {
    auto room = std::make_shared<Net::GameRoom>();
    room->Name = machine.substr(std::string_view("Machine").size());
    room->Variables.push_back(Net::GameVariable::FromJson("JackPot", "1825046000"));
    Engine::Current().ProjectInjector().Get<SlotMachineModel>().SetActiveRoom(std::move(room));
}

Routine Play(Moment moment, std::string machine) {
    co_await NextFrame{};
    co_await NextFrame{};
    auto& session = Engine::Current().ProjectInjector().Get<SessionModel>();
    JoinedRoom(machine);
    TakeSeatResponseModel seat;
    seat.Player.emplace();
    seat.Player->ID = session.ID;
    seat.Player->SeatID = 3;
    EventsManager::Instance().Publish(seat);
    co_await Seconds{0.3f};
    BaseMachineManager* controller = Controller();
    if (!controller || moment == Moment::Rest) co_return;
    controller->OnSpinRequest(false);
    if (moment == Moment::Spinning) co_return;
    co_await Seconds{0.4f};
    SpinResultResponseModel reply;
    reply.UserID = session.ID;
    reply.SeatID = 3;
    const bool big = moment == Moment::BigWin;
    reply.SpinResult = Outcome(big ? 90'000'000 : 750'000, true);
    const bool bonus = moment == Moment::Bonus || moment == Moment::BonusWon;
    if (bonus) {
        reply.SpinResult = Outcome(0, false);
        reply.SpinResult->SymbolsList = std::vector<std::string>(15, "bat");
        reply.SpinResult->TotalBonusLevel = 1'250'000;
    }
    if ((moment == Moment::FreeSpins || moment == Moment::SeriesEnd) && machine != "MachineTreasureCove") {
        // A plain machine's series zooms onto its reels; a short one has ended by the picture.
        const auto plain = machine == "MachineMoonRocket" ? SpaceOutcome : HauntedOutcome;
        reply.SpinResult = plain();
        for (int i = 0; i < (moment == Moment::SeriesEnd ? 2 : 8); ++i)
            reply.FreeSpinsResults.push_back(plain());
    } else if (moment == Moment::FreeSpins) {
        reply.SpinResult->Lines.push_back(
            SpinLineResultModel{0, 0, 3, {"shell", "shell", "shell"}, {2, 7, 14}, "shell", 1});
        for (int i = 0; i < 8; ++i) reply.FreeSpinsResults.push_back(Outcome(i % 2 ? 120'000 : 0, i % 2));
    }
    EventsManager::Instance().Publish(reply);
    if (!bonus) co_return;
    co_await Seconds{3.5f};
    HauntedHouseBonusLevel* game = nullptr;
    for (Object* scene : Engine::Current().GetScenes().Loaded())
        if (!game) game = scene->GetInChildren<HauntedHouseBonusLevel>();
    if (!game) co_return;
    game->StartGame();
    if (moment == Moment::Bonus) {
        for (const auto& frame : game->Frames)
            if (frame && frame->GetObject().SiblingIndex() % 3 == 0) frame->ImageClicked();
        co_return;
    }
    // Every window in turn, until three alike win.
    for (const auto& frame : game->Frames) {
        if (frame) frame->ImageClicked();
        co_await Seconds{0.7f};
    }
}

TourStop Stop(std::string name, Moment moment, float settle, std::string machine = "MachineTreasureCove") {
    return {std::move(name),
            [moment, machine] {
                // The balance is there before the machine, so that the bet panel starts at a fitting bet.
                Engine::Current().ProjectInjector().Get<SessionModel>().SetBalance(245'090'000);
                // The machine's command marks the way in, so that the top bar offers the way home.
                Engine::Current().ProjectInjector().Get<ScreensAndDialogsModel>().IsInMachine = true;
                Engine::Current().GetScenes().Load(machine, LoadMode::Single);
                CoroutinesManager::Instance().RunCoroutine(Play(moment, machine));
            },
            settle};
}

}  // namespace

std::vector<TourStop> MachineTourStops() {
    std::vector<TourStop> stops{
        Stop("Machine", Moment::Rest, 2), Stop("Machine-spinning", Moment::Spinning, 1.2f),
        Stop("Machine-lines", Moment::Lines, 5), Stop("Machine-big-win", Moment::BigWin, 5.5f),
        Stop("Machine-free-spins", Moment::FreeSpins, 8)};
    stops.push_back(Stop("MachineGhostManor-haunted-house", Moment::Bonus, 6.5f, "MachineGhostManor"));
    stops.push_back(Stop("MachineGhostManor-haunted-house-won", Moment::BonusWon, 14, "MachineGhostManor"));
    stops.push_back(Stop("MachineGhostManor-free-spins", Moment::FreeSpins, 5, "MachineGhostManor"));
    stops.push_back(Stop("MachineGhostManor-free-spins-end", Moment::SeriesEnd, 22, "MachineGhostManor"));
    // A room with strips at both sides, whose cabinet zooms between them.
    stops.push_back(Stop("MachineMoonRocket-free-spins", Moment::FreeSpins, 5, "MachineMoonRocket"));
    // Every other machine at rest and spinning, in its own colours.
    for (const std::string& machine : MachineAddresses()) {
        if (machine == "MachineTreasureCove") continue;
        stops.push_back(Stop(machine, Moment::Rest, 2, machine));
        stops.push_back(Stop(machine + "-spinning", Moment::Spinning, 1.2f, machine));
    }
    return stops;
}

}  // namespace Quimbel
