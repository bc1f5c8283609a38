#include "slots/machine/sticky_wild_machine_manager.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/helpers/number_format.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/objects/object.h"
#include "slots/dialogs/machine_dialog_data.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/spin_manager.h"

namespace Quimbel {

void StickyWildGridManager::Show(const std::vector<int>& positions, bool first) {
    if (first && Cover) {
        Cover->SetActive(true);
        StartRoutine(HideCover());
    }
    for (int position : positions) {
        if (position < 0 || position >= static_cast<int>(Grid.size()) || !Grid[position]) continue;
        // Showing a mark again plays it again from the start.
        Grid[position]->SetActive(false);
        Grid[position]->SetActive(true);
    }
}

Routine StickyWildGridManager::HideCover() {
    co_await Seconds{1};
    if (Cover) Cover->SetActive(false);
}

void StickyWildGridManager::Clear() {
    for (const Ref<Object>& cell : Grid)
        if (cell) cell->SetActive(false);
    if (Cover) Cover->SetActive(false);
}

int StickyWildGridManager::Marked() const {
    int marked = 0;
    for (const Ref<Object>& cell : Grid) marked += cell && cell->ActiveSelf();
    return marked;
}

void StickyWildMachineManager::Start() {
    BaseMachineManager::Start();
    subscribeToEvent<GameServer::Response::RoomVariableUpdateResponse>(
        [this](const GameServer::Response::RoomVariableUpdateResponse& update) { OnRoomVariables(update); });
    subscribeToEvent<GameServer::Models::JackpotResponseModel>(
        [this](const GameServer::Models::JackpotResponseModel& jackpot) { OnJackpot(jackpot); });
    subscribeToEvent<std::int32_t>(
        [this](std::int32_t crown) {
            if (JackpotBar)
                JackpotBar->Tint =
                    crown == 4 || crown == 5 ? Color{1, 1, 1, 1} : Color{0.45f, 0.45f, 0.45f, 1};
        },
        BetManager::CrownLevelChange);
}

void StickyWildMachineManager::ShowJackpot() {
    if (JackpotText) JackpotText->SetText(NumberFormat::Format(_jackpotValue / 100, "$#,##0"));
}

void StickyWildMachineManager::OnSeatTaken(const TakeSeatResponseModel& response) {
    if (_slotMachineModel && _slotMachineModel->ActiveRoom()) {
        if (const auto* jackpot = _slotMachineModel->ActiveRoom()->GetVariable("JackPot")) {
            _jackpotValue = jackpot->GetDouble();
            ShowJackpot();
        }
    }
    BaseMachineManager::OnSeatTaken(response);
}

// The new value shows at the next regular spin end or jackpot.
void StickyWildMachineManager::OnRoomVariables(
    const GameServer::Response::RoomVariableUpdateResponse& update) {
    const auto& room = _slotMachineModel ? _slotMachineModel->ActiveRoom() : nullptr;
    if (!room || !update.ResponseRoom || update.ResponseRoom->Name != room->Name) return;
    for (const auto& variable : update.Variables) {
        if (variable.Name != "JackPot") continue;
        if (const auto* number = std::get_if<double>(&variable.Value)) _jackpotValue = *number;
        if (const auto* whole = std::get_if<std::int64_t>(&variable.Value))
            _jackpotValue = static_cast<double>(*whole);
    }
}

// The reply's seat counts from 0 here.
void StickyWildMachineManager::OnJackpot(const GameServer::Models::JackpotResponseModel& jackpot) {
    if (!_slotMachineModel || !_sessionModel || jackpot.SeatNum != _slotMachineModel->UserSeatIndex()) return;
    _sessionModel->SetBalance(_sessionModel->Balance() + static_cast<double>(jackpot.WonAmount));
}

void StickyWildMachineManager::OnSpinActionRepsonse(const SpinResultResponseModel& reply) {
    const bool own = _sessionModel && reply.UserID == _sessionModel->ID;
    const SpinResultModel outcome = reply.SpinResult.value_or(SpinResultModel{});
    if (!own) {
        if (outcome.IsJackpot) ShowJackpot();
        return BaseMachineManager::OnSpinActionRepsonse(reply);
    }
    JackpotWon = outcome.IsJackpot;
    if (!reply.FreeSpinsResults.empty() && outcome.IsStickyFS) {
        StickyWildOn = true;
        _keepWildSpins = static_cast<std::int32_t>(reply.FreeSpinsResults.size());
    }
    BaseMachineManager::OnSpinActionRepsonse(reply);
}

void StickyWildMachineManager::ShowWilds(const SpinResultModel& outcome) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < outcome.SymbolsList.size(); ++i)
        if (outcome.SymbolsList[i] == WildName) positions.push_back(static_cast<int>(i));
    if (stickers) stickers->Show(positions, true);
}

void StickyWildMachineManager::OnUserSpinFinished() {
    if (RoomBonusActive) {
        RoomBonusHeldSpin = true;
        return;
    }
    if (!StickyWildOn) {
        BaseMachineManager::OnUserSpinFinished();
        ShowJackpot();
        return;
    }
    if (BetManager) BetManager->LockButtons(false);
    SpinManager& reels = *PlayerSpinManager;
    const SpinResultModel current = reels.spin_result.value_or(SpinResultModel{});
    if (reels.IsFreeSpin()) {
        if (!_inFreeSpin && _machineAudio) PlayMusic(_machineAudio->FreeSpinMusic, true);
        _inFreeSpin = true;
        ShowWilds(current);
        if (BonusPending()) return OnUserSpinFinishedBonusLevel([this] { NextFreeSpin(); });
        return NextFreeSpin();
    }
    if (!_autoSpin) PlayMusic(nullptr, false);
    ShowWilds(current);
    if (BonusPending()) return OnUserSpinFinishedBonusLevel([this] { ExitStickyWilds(); });
    ExitStickyWilds();
}

// The series ends on the machine itself: its total written there, no summary.
void StickyWildMachineManager::ExitStickyWilds() {
    if (_machineAudio) PlayMusic(_machineAudio->FreeSpinOverMusic, false);
    StickyWildOn = false;
    _inFreeSpin = false;
    const std::int64_t total = PlayerSpinManager ? PlayerSpinManager->FreeSpinWonExact : 0;
    if (ToatlWinText)
        ToatlWinText->SetText(NumberFormat::Format(static_cast<double>(total) / 100, "$#,##0 WON!"));
    if (_sessionModel) _sessionModel->SetBalance(_sessionModel->Balance() + static_cast<double>(total));
    if (Topbar) Topbar->SetActive(true);
    ToggleTabsUI(true);
    if (BetManager) BetManager->UnlockButtons(true);
    if (stickers) stickers->Clear();
    ShowJackpot();
    if (JackpotWon) {
        JackpotWon = false;
        OnUserSpinFinishedJackpot();
    }
    EventsManager::Instance().Publish(NotificationNames::ContinueAutoSpin, true);
}

void StickyWildMachineManager::OnUserSpinFinishedJackpot() {
    if (_machineAudio) PlayEffect(_machineAudio->BigWinEffect, MasterVolume);
    const double won = _lastSpinResultData ? static_cast<double>(_lastSpinResultData->TotalWon) / 100 : 0;
    MakeDialog<JackpotDialogData>(won)->Show();
    DelayedCall(3, [this] {
        if (_autoSpin)
            OnSpinRequest(false);
        else if (BetManager)
            BetManager->UnlockButtons(true);
    });
}

}  // namespace Quimbel
