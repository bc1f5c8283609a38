/*
 * Drives one slot machine scene through whole spins, with the test publishing the server's replies
 * on the event bus. SetUp loads the scene and seats the player, and the tests then request a spin,
 * publish an outcome and wait for rest, which Play does in one call. The spin request has to come
 * before its reply. Replies carry the session's ID and the fixed seat, which is how a test can
 * also publish spins for another player.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "core/bus/events_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/session_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "records/game/models/room_models.h"
#include "records/game/models/spin_models.h"
#include "slots/bets/bet_manager.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/spin_manager.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel::Testing {

// Treasure Cove on its own, seated, with a silent game server: the test speaks for the server by
// publishing its replies on the bus, as the connection does.
class MachineTest : public JourneyTest {
protected:
    explicit MachineTest(Journey::Options options = {}) : JourneyTest(options) {}
    using SpinResultModel = GameServer::Models::SpinResultModel;
    using SpinLineResultModel = GameServer::Models::SpinLineResultModel;
    // Not const, so a derived fixture can pick another machine in its constructor, which runs
    // before SetUp loads the scene. The lookups below build their paths from it.
    std::string Machine = "MachineTreasureCove";
    static constexpr int Seat = 2;

    void SetUp() override {
        Session().SetBalance(Balance);
        journey->GetEngine().GetScenes().Load(Machine, LoadMode::Single);
        journey->Step(3);
        // Published only after a few frames have run on the loaded scene, and followed by more so
        // the seating can take effect.
        SeatReply(Session().ID, Seat);
        journey->Step(2);
    }

    // The room's seat reply for a player, published as the connection does.
    static void SeatReply(std::int32_t id, std::int32_t seat, std::optional<std::string> name = {}) {
        GameServer::Models::TakeSeatResponseModel reply;
        // Player starts out empty and must be emplaced before its fields are written.
        reply.Player.emplace();
        reply.Player->ID = id;
        reply.Player->SeatID = seat;
        reply.Player->FullName = std::move(name);
        EventsManager::Instance().Publish(reply);
    }

    SessionModel& Session() { return journey->App().Project().Get<SessionModel>(); }
    Object& Canvas() const { return journey->Get(std::string(Machine) + "/Canvas"); }
    // Looked up anew on each call and dereferenced unchecked, so it is usable only while the
    // machine's scene is loaded.
    BaseMachineManager& Controller() const { return *Canvas().Get<BaseMachineManager>(); }
    SpinManager& Reels() const {
        return *journey->Get(std::string(Machine) + "/Canvas/Cabinet").Get<SpinManager>();
    }
    BetManager& Bets() const {
        return *journey->Get(std::string(Machine) + "/Canvas/BottomBar").Get<BetManager>();
    }
    MachineInfoData& Info() const { return Canvas().GetInjector().Get<MachineInfoData>(); }
    bool DialogShows(const std::string& name) const {
        return journey->Find(std::string(DialogRoot) + "/" + name);
    }

    static SpinResultModel Outcome(std::int64_t won, std::vector<std::string> grid = {}) {
        SpinResultModel outcome;
        outcome.TotalWon = won;
        // Fifteen names are five reels of three rows, reel by reel from the top: index 4 is the
        // middle of the second reel.
        outcome.SymbolsList = grid.empty() ? std::vector<std::string>(15, "anchor") : std::move(grid);
        // Counted that way, cells 1, 4 and 7 are the middle row of the first three reels. The line
        // names anchors even when the caller passes another grid.
        if (won > 0)
            outcome.Lines.push_back(
                SpinLineResultModel{1, won, 3, {"anchor", "anchor", "anchor"}, {1, 4, 7}, "anchor", 0});
        return outcome;
    }
    // An empty freeSpins list means a plain spin, while two outcomes give a series of two.
    void Reply(SpinResultModel outcome, std::vector<SpinResultModel> freeSpins = {}) {
        GameServer::Models::SpinResultResponseModel reply;
        reply.UserID = Session().ID;
        reply.SeatID = Seat;
        reply.SpinResult = std::move(outcome);
        reply.FreeSpinsResults = std::move(freeSpins);
        EventsManager::Instance().Publish(reply);
    }
    void UntilAtRest(float seconds = 30) {
        // Rest alone is not enough: an open dialog also keeps the wait going.
        journey->WaitUntil(
            "the machine at rest",
            [&] { return Controller().AtRest() && !DialogManager::Instance().IsShowingDialog(); }, seconds);
    }
    // One spin from the button to rest, with the outcome the server sends.
    void Play(SpinResultModel outcome) {
        Controller().OnSpinRequest(false);
        // Gives the request a frame of its own before the reply arrives.
        journey->Step();
        Reply(std::move(outcome));
        UntilAtRest();
    }

    double Balance = 10'000'000;
};

}  // namespace Quimbel::Testing
