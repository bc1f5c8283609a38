// The tour's pictures of the other seats: a machine with two, four and eight mini machines, their
// players seated and spinning, one in free spins, one chatting and one nudging.
#include <fmt/format.h>

#include "core/base/singletons.h"
#include "core/bus/events_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "records/game/models/hourly_models.h"
#include "records/game/models/room_models.h"
#include "records/game/models/spin_models.h"
#include "records/game/results.h"
#include "scenes/catalogue.h"
#include "scenes/machines/machine_scene.h"
#include "scenes/machines/mini_machines.h"
#include "slots/lottery/lottery_helper.h"

namespace Quimbel {
namespace {

using namespace GameServer::Models;

const char* const Names[] = {"Ava Lindqvist", "Max", "Christopher Alexander Smith", "Maya", "Oscar", "Iris",
                             "Noah",          "Lena"};

// Fills 15 cells without chance, so each run gives the same picture. The step of 3 shares no
// factor with 8, so any eight cells in a row show all eight symbols, and k shifts the start: k = 2
// begins gem, octopus, anchor, compass. k must not be negative, since the remainder is used as an
// index.
SpinResultModel Outcome(int k, std::int64_t won) {
    static const std::vector<std::string> symbols = {"anchor", "crown",   "gem",    "compass",
                                                     "map",    "octopus", "parrot", "shell"};
    SpinResultModel outcome;
    for (int i = 0; i < 15; ++i)
        outcome.SymbolsList.push_back(symbols[static_cast<std::size_t>((i * 3 + k) % 8)]);
    outcome.TotalWon = won;
    return outcome;
}

// Plays the game server's part for a room with this many other players: seats first, then spins,
// then chat, with pauses between them so that each step meets the state the one before it left.
Routine Fill(int others) {
    co_await NextFrame{};
    co_await NextFrame{};
    auto& bus = EventsManager::Instance();
    auto& session = Engine::Current().ProjectInjector().Get<SessionModel>();
    session.SetBalance(245'090'000);
    SeatStructureResponseModel seats;
    // Seat 1 is the player's own and carries the session's ID; the others run from 2 to others + 1
    // with IDs 9000 + seat, which the spins and messages below rely on.
    for (int seat = 1; seat <= others + 1; ++seat) {
        UserSeatModel entry;
        entry.SeatID = seat;
        entry.Player.emplace();
        entry.Player->SeatID = seat;
        entry.Player->ID = seat == 1 ? session.ID : 9000 + seat;
        // Seat 3 stays nameless, to picture a player without a name; seat 2 takes the first name
        // and seat 4 the third.
        if (seat > 1) entry.Player->FullName = seat == 3 ? "" : Names[(seat - 2) % 8];
        seats.UserSeats.push_back(entry);
    }
    TakeSeatResponseModel own;
    own.Player = seats.UserSeats.front().Player;
    bus.Publish(own);
    bus.Publish(seats);
    co_await Seconds{0.3f};
    for (int seat = 2; seat <= others + 1; ++seat) {
        SpinResultResponseModel spin;
        spin.UserID = 9000 + seat;
        spin.SeatID = seat;
        // Even seats win 25,000 and odd ones nothing, so both results stand in one picture.
        spin.SpinResult = Outcome(seat, seat % 2 ? 0 : 25'000);
        if (seat == 2) {
            for (int i = 0; i < 6; ++i) spin.FreeSpinsResults.push_back(Outcome(seat + i, 10'000));
        }
        bus.Publish(spin);
    }
    co_await Seconds{1.2f};
    GameServer::Response::MessageResponse chat;
    chat.IsSuccess = true;
    chat.Sender.emplace();
    // Seat 3 chats, or seat 2 when there is only one other player, so the sender is always someone
    // seated.
    chat.Sender->ID = 9000 + std::min(3, others + 1);
    chat.Message = "5";
    bus.Publish(chat);
    // The nudge comes from seat 4, which is taken only from three others on; the pictures with two
    // have none.
    if (others >= 3) {
        GameServer::Response::MessageResponse nudge = chat;
        nudge.Sender->ID = 9004;
        nudge.Message = "Nudge_4";
        bus.Publish(nudge);
    }
}

void RunningLottery() {
    GameServer::Models::LotteryResponseModel reply;
    reply.LotteryActive = true;
    reply.MachineList = {"TreasureCove"};
    // 5 hours, 7 minutes and 9 seconds, or 18,429 seconds.
    reply.TotalTimeLeftInSecs = 5 * 3600 + 7 * 60 + 9;
    reply.TimeTillNextMilestone = 600;
    reply.CurrentReward = 2'450'000;
    reply.NextMilestoneReward = 2'510'000;
    reply.UserTickets = 3;
    LotteryHelper::Instance().lotteryDataResponse(reply);
}

TourStop Seats(int others, bool lottery = false) {
    return {fmt::format("Machine-seats-{}{}", others, lottery ? "-lottery" : ""),
            [others, lottery] {
                // The lottery's reply is handled before the scene loads, so the room is built with
                // the lottery already known. Its machine list names the same machine as the server
                // name set next.
                if (lottery) RunningLottery();
                // The lobby names the machine on the way in; the tour comes in by the side door.
                Engine::Current().ProjectInjector().Get<SlotMachineModel>().MachineServerName =
                    "TreasureCove";
                Engine::Current().ProjectInjector().Get<ScreensAndDialogsModel>().IsInMachine = true;
                Scenes& scenes = Engine::Current().GetScenes();
                // The plain and the lottery stop of one count share this name; both register the
                // same builder, as only the lottery's state differs.
                const std::string name = fmt::format("MachineTourSeats{}", others);
                // The count is captured by value because the builder runs after this call's locals
                // may be gone. The extra seat is the player's own.
                scenes.Register(
                    name, [others](Object& root) { BuildMachineScene(root, "treasure_cove", others + 1); });
                scenes.Load(name, LoadMode::Single);
                CoroutinesManager::Instance().RunCoroutine(Fill(others));
            },
            3.2f};
}

}  // namespace

// The counts cover the layouts of RoomSeats: two in one column, four in a strip of two columns,
// eight split into four a side. No stop withdraws a lottery once it has begun, so the plain stops
// come first.
std::vector<TourStop> MiniMachineTourStops() {
    return {Seats(2), Seats(4), Seats(8), Seats(2, true), Seats(4, true)};
}

}  // namespace Quimbel
