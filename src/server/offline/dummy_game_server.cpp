/*
 * Answers each request at once by publishing ready-made records on the bus before it returns,
 * ignoring the arguments it is given.
 */
#include "server/offline/dummy_game_server.h"

#include "core/bus/events_manager.h"
#include "records/game/models/room_models.h"
#include "records/game/results.h"
#include "server/offline/result_simulator.h"

namespace Quimbel {

using namespace GameServer;

// The progress record goes out before the result. Both name seat 1, the seat TakeSeat gives the
// player.
std::shared_ptr<void> DummyGameServer::Spin(std::int32_t, double, std::int32_t) {
    Models::SpinInProgressResponseModel inProgress;
    inProgress.SeatID = 1;
    inProgress.IsSuccess = true;
    _eventsManager.Publish(inProgress);
    Response::SpinActionResponse action;
    action.Result = ResultSimulator::randomResult();
    action.SeatId = 1;
    action.UserId = _userID;
    // Each call replaces the simulator's stored result, so ResultSimulator::Last() then returns
    // the third free spin, not the main result.
    for (int i = 0; i < 3; ++i) action.FreeSpinResults.push_back(ResultSimulator::randomResult());
    _eventsManager.Publish(action);
    return nullptr;
}

std::shared_ptr<void> DummyGameServer::JoinRoom(std::int32_t) {
    Response::JoinRoomResponse joined;
    joined.IsSuccess = true;
    _eventsManager.Publish(joined);
    return nullptr;
}

// Publishes two separate records: the player in seat 1, then a guest in seat 4.
std::shared_ptr<void> DummyGameServer::TakeSeat(std::int32_t, double) {
    Models::TakeSeatResponseModel player;
    player.IsSuccess = true;
    player.Player = Models::PlayerModel{.ID = 1234, .SeatID = 1, .MoneyOnSeat = 1000};
    _eventsManager.Publish(player);
    Models::TakeSeatResponseModel guest;
    guest.IsSuccess = true;
    guest.Player =
        Models::PlayerModel{.SeatID = 4, .MoneyOnSeat = 1000, .FullName = "Guest Player", .IsGuest = true};
    _eventsManager.Publish(guest);
    return nullptr;
}

}  // namespace Quimbel
