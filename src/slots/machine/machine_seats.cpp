// The machine controller's other seats: which mini machine shows which seat, their players coming and
// going, their nudges and emojis, and their spins and free spins replayed on the mini machines.
#include <charconv>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/objects/object.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_manager.h"

namespace Quimbel {
namespace {

// The mini-machine index of a seat: the one it has, or the lowest that no seat has; -1 when all are taken.
// An index past this machine's mini machines (left by a machine with more) is given up.
std::int32_t MapSeat(std::map<std::int32_t, std::int32_t>& map, std::int32_t seat, std::size_t count) {
    std::erase_if(map,
                  [count](const auto& entry) { return entry.second >= static_cast<std::int32_t>(count); });
    if (const auto found = map.find(seat); found != map.end()) return found->second;
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(count); ++index) {
        const bool taken =
            std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.second == index; });
        if (taken) continue;
        map[seat] = index;
        return index;
    }
    return -1;
}

}  // namespace

void BaseMachineManager::InitSeatEvents() {
    subscribeToEvent<SeatStructureResponseModel>(
        [this](const SeatStructureResponseModel& structure) { OnSeatUpdated(structure); });
    subscribeToEvent<UserActionResponse>([this](const UserActionResponse& action) { OnUserAction(action); });
    subscribeToEvent<MessageResponse>([this](const MessageResponse& message) { OnMessageReceived(message); });
}

bool BaseMachineManager::HasMiniMachines() const {
    return !MiniMachines.empty() && _slotMachineModel &&
           !(_machineInfo && _machineInfo->IsEliminationMachine);
}

MiniMachineManager* BaseMachineManager::MiniMachineOfSeat(std::int32_t seat) const {
    if (!HasMiniMachines()) return nullptr;
    const auto& map = _slotMachineModel->SeatIDToMiniMachine;
    const auto found = map.find(seat);
    if (found == map.end() || found->second < 0 ||
        found->second >= static_cast<std::int32_t>(MiniMachines.size()))
        return nullptr;
    return MiniMachines[static_cast<std::size_t>(found->second)].Get();
}

MiniMachineManager* BaseMachineManager::MiniMachineOfUser(std::int32_t userId) const {
    for (const auto& mini : MiniMachines)
        if (mini && mini->MachineFilled && mini->UserId == userId) return mini.Get();
    return nullptr;
}

// A seat number past the mini machines means the room and the scene disagree: the player goes back.
bool BaseMachineManager::SeatsBeyondMiniMachines(std::int32_t seat) {
    if ((_machineInfo && _machineInfo->IsEliminationMachine) ||
        static_cast<std::int32_t>(MiniMachines.size()) >= seat - 1)
        return false;
    EventsManager::Instance().Publish(NotificationNames::SendAnalytics,
                                      AnalyticsVo(std::string(AnalyticsConsts::ErrorNoAvailableSeats),
                                                  "No Available Seats", "Bad seat configuration"));
    MachineUnavailable();
    return true;
}

void BaseMachineManager::MachineUnavailable() {
    MakeDialog<GenericDialogData>(
        "Machine Temporarily Unavailable", "We're looking into this issue.\r\nPlease try again later", "OK",
        [] { EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby); })
        ->Show();
}

// A seat reply that failed, or never came, leaves the player's machine locked behind the preloader:
// after as long as a spin's reply may take, the player hears of it and goes back to the lobby.
void BaseMachineManager::SeatWait(float dt) {
    if (_seated || _seatWait <= 0) return;
    _seatWait -= dt;
    if (_seatWait > 0) return;
    logError("No seat in the room " + (_slotMachineModel ? _slotMachineModel->MachineServerName : ""));
    EventsManager::Instance().Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::ErrorNoAvailableSeats), "No Seat", "The seat reply failed"));
    MachineUnavailable();
}

// The player's own seat takes no mini machine.
void BaseMachineManager::ShowOnMiniMachine(const GameServer::Models::PlayerModel& player) {
    if (!HasMiniMachines() || (_sessionModel && player.ID == _sessionModel->ID)) return;
    const std::int32_t index =
        MapSeat(_slotMachineModel->SeatIDToMiniMachine, player.SeatID, MiniMachines.size());
    if (index < 0 || !MiniMachines[static_cast<std::size_t>(index)]) return;
    MiniMachineManager& mini = *MiniMachines[static_cast<std::size_t>(index)];
    mini.FillMiniMachine(player);
    mini.SFSSeatIndex = player.SeatID;
}

void BaseMachineManager::OnSeatUpdated(const SeatStructureResponseModel& structure) {
    for (const auto& seat : structure.UserSeats) {
        if (!seat.Player) continue;
        auto player = *seat.Player;
        if (player.SeatID == 0) player.SeatID = seat.SeatID;
        ShowOnMiniMachine(player);
    }
}

// The exit names the player but not the seat: the seat is the one its mini machine shows.
void BaseMachineManager::OnUserAction(const UserActionResponse& action) {
    if (action.Action != UserActionResponse::PlayerAction::Exit || !action.Player || !HasMiniMachines())
        return;
    if (_sessionModel && action.Player->ID == _sessionModel->ID) return;
    MiniMachineManager* mini = MiniMachineOfUser(action.Player->ID);
    if (!mini) return;
    mini->ClearMachine();
    _slotMachineModel->SeatIDToMiniMachine.erase(mini->SFSSeatIndex);
}

// A nudge names its sender's seat; it counts only when that seat's mini machine shows the sender.
void BaseMachineManager::OnMessageReceived(const MessageResponse& message) {
    if (!message.Sender || message.Sender->IsItMe || !message.Message || !HasMiniMachines()) return;
    const std::string& text = *message.Message;
    if (text.find("Nudge_") != std::string::npos) {
        std::int32_t seat = 0;
        const char* begin = text.data() + std::min<std::size_t>(6, text.size());
        const char* end = text.data() + text.size();
        const auto [rest, error] = std::from_chars(begin, end, seat);
        if (error != std::errc() || rest != end) return;
        MiniMachineManager* mini = MiniMachineOfSeat(seat);
        if (mini && mini->MachineFilled && mini->UserId == message.Sender->ID) mini->ShowNudge();
        return;
    }
    if (MiniMachineManager* mini = MiniMachineOfUser(message.Sender->ID))
        mini->ShowFriendMessageBubble(message);
}

void BaseMachineManager::OnOtherSpin(const SpinResultResponseModel& reply,
                                     std::vector<SpinResultModel> freeSpins, bool freeSpinBackground) {
    MiniMachineManager* mini = MiniMachineOfSeat(reply.SeatID);
    if (!mini || !mini->spinManager) return;
    SpinManager& reels = *mini->spinManager;
    if (mini->BigWin) mini->BigWin->SetActive(false);
    if (reels.IsSpinning()) reels.StopSpin();
    const SpinResultModel outcome = reply.SpinResult.value_or(SpinResultModel{});
    if (freeSpins.empty()) {
        if (mini->NormalBackground) mini->NormalBackground->SetActive(true);
        if (mini->FreeSpinsBackground) mini->FreeSpinsBackground->SetActive(false);
        reels.StartSpin();
        reels.SetResultData(outcome);
        const bool ownFreeSpins = PlayerSpinManager && PlayerSpinManager->IsFreeSpin();
        if (!ownFreeSpins && _machineAudio) PlayEffect(_machineAudio->BackgroundMusicLoop, 0.02f);
        return;
    }
    if (!reels.IsSpinning()) reels.StartSpin();
    if (mini->NormalBackground) mini->NormalBackground->SetActive(false);
    if (mini->FreeSpinsBackground && freeSpinBackground) mini->FreeSpinsBackground->SetActive(true);
    reels.SetFreeSpins(outcome, std::move(freeSpins));
}

// Another seat's free spins run on by themselves, except while a room bonus plays.
void BaseMachineManager::OnOtherSpinFinished(std::int32_t seat) {
    if (RoomBonusActive) return;
    MiniMachineManager* mini = MiniMachineOfSeat(seat);
    if (!mini || !mini->spinManager) return;
    if (mini->spinManager->IsFreeSpin()) mini->spinManager->NextFreeSpin();
}

void BaseMachineManager::MuteMiniMachines(bool mute) {
    for (const auto& mini : MiniMachines)
        if (mini && mini->spinManager) mini->spinManager->IsMuted = mute;
}

}  // namespace Quimbel
