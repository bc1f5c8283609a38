// Rooms, seats, room variables and public messages: the room model is kept current before each
// event is raised and published.
#include <charconv>

#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "server/connection/smart_fox_server_connection.h"

namespace Quimbel {
namespace {

using GameServer::Models::PlayerModel;

constexpr std::string_view RoomBonusStart = "RoomBonusStart";

// An object is handed on as its text, just like a text variable. A null variable keeps its name
// and leaves the value as it was initialised, so listeners still learn that it is there.
GameServer::Models::RoomVariable ToModel(const Net::GameVariable& variable) {
    GameServer::Models::RoomVariable model{variable.Name, {}};
    switch (variable.Type) {
        case Net::GameVariable::Kind::Bool: model.Value = variable.GetBool(); break;
        case Net::GameVariable::Kind::Integer: model.Value = variable.GetInt(); break;
        case Net::GameVariable::Kind::Number: model.Value = variable.GetDouble(); break;
        case Net::GameVariable::Kind::Text:
        case Net::GameVariable::Kind::Object: model.Value = variable.GetText(); break;
        case Net::GameVariable::Kind::Null: break;
    }
    return model;
}

// Fills in just the ID and the name. Seat and IsItMe keep their defaults, and a caller that needs
// them has to set them.
PlayerModel Player(const Net::GameUser& user) {
    PlayerModel player;
    player.ID = user.Id;
    player.Name = user.Name;
    return player;
}

// Copies the users and variables as they stand now, so the response is a snapshot that doesn't
// follow later changes to the room.
GameServer::Models::Room ToModel(const Net::GameRoom& room) {
    GameServer::Models::Room model;
    model.ID = room.Id;
    model.Name = room.Name;
    for (const auto& user : room.UserList()) model.Players.push_back(Player(*user));
    for (const auto& variable : room.Variables) model.Variables.push_back(ToModel(variable));
    return model;
}

// The whole text has to be one number that fits 32 bits: "12" and "-3" pass, while "12a", " 12",
// "+5" and 3000000000 give nothing. Stopping before the end counts as failure, because from_chars
// by itself would accept the 12 of "12a".
std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// "3,10" sets the counter to 3 and the total to 10. Without a comma the whole text is tried as the
// counter and the total stays empty, and "3,10,5" fails on its second part "10,5"; both end in the
// warning with the model unchanged. The text is held in a local because the views point into it.
void SmartFoxServerConnection::ReadBonusProgress(const Net::GameVariable& progress) {
    const std::string text = progress.GetText();
    const auto comma = text.find(',');
    const auto counter = ParseInteger(std::string_view(text).substr(0, comma));
    const auto total =
        comma == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(comma + 1));
    // Anything but two integers is outside the protocol: the room goes on without its progress.
    if (!counter || !total)
        return LogHelper::Warning("The room bonus's progress is not \"counter,total\": " + text);
    _slotMachineModel.SetBonusCounter(*counter);
    _slotMachineModel.SetBonusTotal(*total);
    // Published after both values are stored, so a subscriber reads the current ones. Each reading
    // at or above the total publishes again, not just the first to reach it.
    if (*counter >= *total) _eventsManager.Publish(RoomBonusStart, true);
}

void SmartFoxServerConnection::OnRoomJoin(const Net::GameEvent& event) {
    if (!event.Room) return LogHelper::Warning("A room join without its room");
    JoinRoomResponse response;
    response.IsSuccess = true;
    response.Room = ToModel(*event.Room);
    // Set before the event is raised, so that join listeners find the room in the model. Seat
    // replies and variable updates rely on it too.
    _slotMachineModel.SetActiveRoom(event.Room);
    onJoinRoom(response);
}

// The active room stays as it was; the response carries only the error.
void SmartFoxServerConnection::OnRoomJoinError(const Net::GameEvent& event) {
    JoinRoomResponse response;
    response.IsSuccess = false;
    response.ErrorMessage = event.ErrorMessage;
    onJoinRoom(response);
}

// The user's own player is kept apart and doesn't appear among PlayersInRoom. Seats count from 1
// on the wire and from 0 in the model, so seat 1 is stored under 0, and a new occupant replaces
// the one before. The comparison needs the session ID that onLogin stores.
void SmartFoxServerConnection::SeatPlayer(const PlayerModel& player, std::int32_t seatID) {
    if (player.ID == _sessionModel.ID) {
        _slotMachineModel.UserPlayerModel = player;
    } else {
        _slotMachineModel.PlayersInRoom.insert_or_assign(seatID - 1, player);
    }
}

void SmartFoxServerConnection::onSeatTaken(const TakeSeatResponseModel& model) {
    if (model.Player) {
        SeatPlayer(*model.Player, model.Player->SeatID);
    } else {
        LogHelper::Warning("A seat reply without its player");
    }
    // OnRoomJoin doesn't read the progress variable, so this is where a progress that was already
    // in the room at the join reaches the model.
    if (const auto& room = _slotMachineModel.ActiveRoom()) {
        if (const auto* progress = room->GetVariable("p")) ReadBonusProgress(*progress);
    }
    BaseServerConnection::onSeatTaken(model);
}

// A seat without its player is skipped with a warning and the rest are still filled. The event is
// raised once, after the whole list.
void SmartFoxServerConnection::onSeatsUpdated(const SeatStructureResponseModel& model) {
    for (const auto& seat : model.UserSeats) {
        if (seat.Player) {
            SeatPlayer(*seat.Player, seat.SeatID);
        } else {
            LogHelper::Warning("A seat of the seat structure without its player");
        }
    }
    BaseServerConnection::onSeatsUpdated(model);
}

void SmartFoxServerConnection::OnRoomVariableUpdate(const Net::GameEvent& event) {
    if (!event.Room) return LogHelper::Warning("Room variables without their room");
    RoomVariableUpdateResponse response;
    response.IsSuccess = true;
    response.ResponseRoom = ToModel(*event.Room);
    // Points into the event's room and stays null if "p" wasn't among the changes or has been
    // removed.
    const Net::GameVariable* progress = nullptr;
    for (const std::string& name : event.ChangedVariables) {
        const Net::GameVariable* variable = event.Room->GetVariable(name);
        if (!variable) continue;  // removed
        response.Variables.push_back(ToModel(*variable));
        if (name == "p") progress = variable;
    }
    const auto& active = _slotMachineModel.ActiveRoom();
    // Updates for other rooms still raise the event below, but must not touch the bonus of the
    // room being played. Rooms are matched by name.
    if (active && active->Name == event.Room->Name) {
        if (progress) {
            ReadBonusProgress(*progress);
        } else {
            // An update of the active room that brings no "p" puts the counter back to 0 and
            // leaves the total alone.
            _slotMachineModel.SetBonusCounter(0);
        }
    }
    onRoomVarUpdate(response);
}

// Only reports the arrival: the player enters PlayersInRoom later, through a seat reply.
void SmartFoxServerConnection::OnUserEnterRoom(const Net::GameEvent& event) {
    if (!event.Room || !event.User) return LogHelper::Warning("A user entered without a room or user");
    UserActionResponse response;
    response.IsSuccess = true;
    response.Action = UserActionResponse::PlayerAction::Enter;
    response.Player = Player(*event.User);
    response.Room = ToModel(*event.Room);
    onUserAction(response);
}

void SmartFoxServerConnection::OnUserExitRoom(const Net::GameEvent& event) {
    if (!event.Room || !event.User) return LogHelper::Warning("A user left without a room or user");
    // Removed before the event is raised, so that listeners who redraw the room no longer find the
    // player.
    _slotMachineModel.RemoveUserByUserID(event.User->Id);
    UserActionResponse response;
    response.IsSuccess = true;
    response.Action = UserActionResponse::PlayerAction::Exit;
    response.Player = Player(*event.User);
    response.Room = ToModel(*event.Room);
    onUserAction(response);
}

void SmartFoxServerConnection::OnPublicMessage(const Net::GameEvent& event) {
    if (!event.User) return LogHelper::Warning("A public message without its sender");
    MessageResponse response;
    response.IsSuccess = true;
    response.Message = event.Message;
    PlayerModel sender = Player(*event.User);
    // Lets listeners tell the user's own messages from those of others without knowing the
    // session.
    sender.IsItMe = event.User->Id == _sessionModel.ID;
    response.Sender = sender;
    onMessage(response);
}

}  // namespace Quimbel
