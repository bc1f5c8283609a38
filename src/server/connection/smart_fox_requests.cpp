// The extension requests: a command and its parameter object each.
#include "core/helpers/log_helper.h"
#include "core/models/slot_machine_model.h"
#include "server/connection/smart_fox_server_connection.h"

namespace Quimbel {

// The extension requests here all pass through this check. Without a client the request is lost
// with a warning, and the caller gets no sign of it.
void SmartFoxServerConnection::Send(const std::string& command, const Net::ParamObject& params) {
    if (!_server) return LogHelper::Warning("No game-server client for \"" + command + "\"");
    _server->SendExtensionRequest(command, params);
}

// The parameter keys are positions written as text, and each value goes out with a fixed wire
// type: here the name as text under "0" and the bet as a long under "1".
void SmartFoxServerConnection::JoinRoom(const std::string& name, std::int64_t minBet) {
    Send("qaj", Net::ParamObject().PutText("0", name).PutLong("1", minBet));
}

void SmartFoxServerConnection::RequestPlayerProfile(const std::string& userName) {
    Send("qupro", Net::ParamObject().PutText("0", userName));
}

// The suffix becomes part of the command name itself, so a new suffix means a different command to
// the server, not a different parameter.
void SmartFoxServerConnection::PlayRoomBonus(const std::string& suffix) {
    Send("qrbon" + suffix, {});
}

void SmartFoxServerConnection::Spin(std::int64_t betAmount, std::int32_t lineAmount) {
    Send("ss", Net::ParamObject().PutLong("0", betAmount).PutInt("1", lineAmount));
}

void SmartFoxServerConnection::RequestTournamentData(std::int32_t crowns) {
    // Replies under this same command are among those that OnExtensionResponse leaves out of the
    // log.
    Send("vtstste", Net::ParamObject().PutInt("0", crowns));
}

void SmartFoxServerConnection::TakeSeat(std::int32_t) {
    // The server seats the player on its own after the join.
}

// Shares its command with CollectHourlyBonus and sends what that method would send for type 0 and
// mode 0, so a change to the layout of one concerns the other.
void SmartFoxServerConnection::CollectScratchCard() {
    Send("qswr2", Net::ParamObject().PutInt("0", 0).PutInt("1", 0));
}

// Also sent by onLogin once it has raised its event.
void SmartFoxServerConnection::RequestLotteryData() {
    Send("ltrreq", {});
}

void SmartFoxServerConnection::CollectHourlyBonus(std::int32_t type, std::int32_t luckycoinmode) {
    Send("qswr2", Net::ParamObject().PutInt("0", type).PutInt("1", luckycoinmode));
}

void SmartFoxServerConnection::UpdateHourlyBonusTimer() {
    Send("udata", Net::ParamObject().PutInt("0", 0));
}

void SmartFoxServerConnection::Admin_Request_Spin_Result(const std::string& spinResult) {
    Send("qcam", Net::ParamObject().PutInt("0", 20).PutInt("1", 0).PutText("2", spinResult));
}

void SmartFoxServerConnection::RequestContestData(const std::string& contestName) {
    Send("contest_state", Net::ParamObject().PutText("0", contestName));
}

void SmartFoxServerConnection::RequestRudeStateData(const std::string& data) {
    Send("rude_jewels_state", Net::ParamObject().PutText("0", data));
}

// The one request here with named keys instead of numbered ones.
void SmartFoxServerConnection::RequestZelvoChangeBet(std::int64_t bet,
                                                     const std::vector<std::string>& userNames) {
    Send("req_set_zelvo_bet",
         Net::ParamObject().PutLong("betAmount", bet).PutTextArray("userNames", userNames));
}

void SmartFoxServerConnection::PingServer() {
    Send("req_ping", {});
}

// The last joined room is asked of the client, not of the slot machine model. The models are
// cleared even if there is no client or no room, so local state never outlasts a call to this
// method.
void SmartFoxServerConnection::LeaveRoom() {
    const auto room = _server ? _server->LastJoinedRoom() : nullptr;
    if (room) {
        _server->LeaveRoom(room->Id);
    } else {
        LogHelper::Warning("LeaveRoom: no room to leave");
    }
    // At once, without waiting for the server.
    _slotMachineModel.Clear();
    _eliminationModel.Clear();
}

void SmartFoxServerConnection::SendPublicMessage(const std::string& message) {
    const auto room = _server ? _server->LastJoinedRoom() : nullptr;
    // A room can only have come from an existing client, so this one check covers both and the
    // client can be used below.
    if (!room) return LogHelper::Warning("SendPublicMessage: no room to send to");
    _server->SendPublicMessage(message, room->Id);
}

}  // namespace Quimbel
