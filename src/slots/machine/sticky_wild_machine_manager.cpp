/*
 * Runs a machine whose free spins can come as a sticky-wild series, with the wilds marked on a
 * grid over the reels, and which shows a room-wide jackpot. The spin reply sets StickyWildOn, the
 * spin ends read it to choose between the grid and the usual free-spin look, and ExitStickyWilds
 * clears it when the series closes. The jackpot value arrives through the room's variables and is
 * kept until a point where it may be shown. Bonus levels, big wins and ordinary free spins go
 * through the base controller's methods.
 */
#include "slots/machine/sticky_wild_machine_manager.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/helpers/number_format.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "slots/dialogs/machine_dialog_data.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_manager.h"

namespace Quimbel {

void StickyWildGridManager::Show(const std::vector<int>& positions, bool first) {
    // The cover goes up before the marks change and comes down by itself a second later.
    if (first && Cover) {
        Cover->SetActive(true);
        StartRoutine(HideCover());
    }
    for (int position : positions) {
        // Positions index Grid directly; one outside it, or one whose cell is empty, is skipped
        // and the rest are still shown.
        if (position < 0 || position >= static_cast<int>(Grid.size()) || !Grid[position]) continue;
        // Showing a mark again plays it again from the start.
        Grid[position]->SetActive(false);
        Grid[position]->SetActive(true);
    }
}

Routine StickyWildGridManager::HideCover() {
    co_await Seconds{1};
    // Clear may have hidden the cover during the wait; hiding it again changes nothing.
    if (Cover) Cover->SetActive(false);
}

void StickyWildGridManager::Clear() {
    for (const Ref<Object>& cell : Grid)
        if (cell) cell->SetActive(false);
    if (Cover) Cover->SetActive(false);
}

int StickyWildGridManager::Marked() const {
    int marked = 0;
    // An empty cell adds 0 and an active one adds 1. ActiveSelf is the cell's own state, the one
    // that Show and Clear set.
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
    // The value is in hundredths, so 1234500 reads as $12,345.
    if (JackpotText) JackpotText->SetText(NumberFormat::Format(_jackpotValue / 100, "$#,##0"));
}

void StickyWildMachineManager::OnSeatTaken(const TakeSeatResponseModel& response) {
    // The room may already hold a jackpot when the player sits down, so it is shown at once and
    // does not wait for an update.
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
    // Updates are matched by room name; one for another room must not change this machine's
    // jackpot.
    if (!room || !update.ResponseRoom || update.ResponseRoom->Name != room->Name) return;
    for (const auto& variable : update.Variables) {
        if (variable.Name != "JackPot") continue;
        // The number may arrive as a double or as a whole number. A variable of another type
        // leaves the old value in place.
        if (const auto* number = std::get_if<double>(&variable.Value)) _jackpotValue = *number;
        if (const auto* whole = std::get_if<std::int64_t>(&variable.Value))
            _jackpotValue = static_cast<double>(*whole);
    }
}

// The reply's seat counts from 0 here.
void StickyWildMachineManager::OnJackpot(const GameServer::Models::JackpotResponseModel& jackpot) {
    // A jackpot won at another seat must not reach this player's balance.
    if (!_slotMachineModel || !_sessionModel || jackpot.SeatNum != _slotMachineModel->UserSeatIndex()) return;
    _sessionModel->SetBalance(_sessionModel->Balance() + static_cast<double>(jackpot.WonAmount));
}

// Unlike the base, the reply's bonus spins are not added to its free spins and its lottery tickets are
// not taken over.
void StickyWildMachineManager::OnSpinActionRepsonse(const SpinResultResponseModel& reply) {
    if (!_sessionModel) return;
    const bool own = OwnSpinReply(reply);
    if (EndIfSpinReplyFailed(reply, own)) return;
    // The check for a failed reply has to stay ahead of this dereference.
    const SpinResultModel& outcome = *reply.SpinResult;
    if (!own) {
        // The new value comes with the next room-variable update.
        if (outcome.IsJackpot) ShowJackpot();
        return OnOtherSpin(reply, reply.FreeSpinsResults, !outcome.IsStickyFS);
    }
    // Kept through the series, because the jackpot dialog opens only when ExitStickyWilds runs.
    JackpotWon = outcome.IsJackpot;
    TakeReply(reply, outcome);
    // OnUserSpinFinished of this machine adds no tickets, and the zero keeps an earlier amount
    // from lingering.
    m_KeepLotteryTicketsWon = 0;
    if (!PlayerSpinManager) return;
    // Without free spins the reply is a plain result, and only then is the daily spin count
    // checked.
    if (reply.FreeSpinsResults.empty()) {
        PlayerSpinManager->SetResultData(outcome);
        CheckDailySpinCount();
    } else {
        const auto spins = static_cast<std::int32_t>(reply.FreeSpinsResults.size());
        // The two kinds of series keep their lengths apart: m_KeepFreeSpins is what ExitFreeSpin
        // passes to the summary dialog, which a sticky-wild series does not open.
        if (outcome.IsStickyFS) {
            StickyWildOn = true;
            _keepWildSpins = spins;
        } else {
            for (const auto& mini : MiniMachines)
                if (mini && mini->FreeSpinsBackground) mini->FreeSpinsBackground->SetActive(false);
            m_KeepFreeSpins = spins;
        }
        PlayerSpinManager->SetFreeSpins(outcome, reply.FreeSpinsResults);
    }
    // A stop asked for before the reply came is carried out only now, when the reels have their
    // result to stop on.
    if (_stopPending) {
        _stopPending = false;
        PlayerSpinManager->StopSpin();
    }
}

void StickyWildMachineManager::ShowWilds(const SpinResultModel& outcome) {
    std::vector<int> positions;
    // The index in SymbolsList is also the cell's index in Grid: wilds at 2 and 7 mark cells 2 and
    // 7.
    for (std::size_t i = 0; i < outcome.SymbolsList.size(); ++i)
        if (outcome.SymbolsList[i] == WildName) positions.push_back(static_cast<int>(i));
    if (stickers) stickers->Show(positions, true);
}

// As the base's, with the wilds of a sticky-wild series marked on the grid, and without big wins or
// lottery tickets inside a series; a big win here does not ask SkipBigWin.
void StickyWildMachineManager::OnUserSpinFinished() {
    if (!BeginUserSpinEnd()) return;
    SpinManager& reels = *PlayerSpinManager;
    const SpinResultModel outcome = _lastSpinResultData.value_or(SpinResultModel{});
    const SpinResultModel current = reels.spin_result.value_or(SpinResultModel{});
    if (reels.IsFreeSpin()) {
        if (!_inFreeSpin) {
            MuteMiniMachines(true);
            if (_machineAudio) PlayMusic(_machineAudio->FreeSpinMusic, true);
            _inFreeSpin = true;
            // A sticky-wild series stays on the machine, with no zoom and no FreeSpin trigger. Its
            // first marks come from the outcome that started it, the later ones from the reels'
            // current result.
            if (StickyWildOn) {
                ShowWilds(outcome);
            } else {
                AnimateFreeSpin(true);
                const bool camera =
                    _machineInfo && !_machineInfo->IsVideoMachine && !_machineInfo->IsEliminationMachine;
                if (auto* animator = camera && Cameras ? Cameras->Get<Animator>() : nullptr)
                    animator->SetTrigger("FreeSpin");
            }
        } else if (StickyWildOn) {
            ShowWilds(current);
        }
        if (BonusPending()) return OnUserSpinFinishedBonusLevel([this] { NextFreeSpin(); });
        return NextFreeSpin();
    }
    if (!_autoSpin) PlayMusic(nullptr, false);
    if (_inFreeSpin) {
        // Copied now, so that the exit chosen here still holds when it runs as the continuation of
        // a bonus.
        const bool sticky = StickyWildOn;
        auto exit = [this, sticky] {
            if (sticky)
                ExitStickyWilds();
            else
                ExitFreeSpin();
        };
        if (BonusPending())
            OnUserSpinFinishedBonusLevel(exit);
        else
            exit();
    } else if (static_cast<double>(outcome.TotalWon) >
               _lastbet * (_machineInfo ? _machineInfo->WinningLinesAmount : 9) * 9.0) {
        if (BonusPending())
            OnUserSpinFinishedBonusLevel([this] { OnUserSpinFinishedBigWinFixForBonus(); });
        else
            OnUserSpinFinishedBigWin(false);
    } else if (_autoSpin) {
        if (BonusPending()) {
            OnUserSpinFinishedBonusLevel([this] { OnSpinReqeustFixForBonus(); });
        } else {
            DelayedCall(1, [this] {
                if (_autoSpin) OnSpinRequest(false);
            });
            if (BetManager) BetManager->UnlockButtons(true);
        }
    } else if (BonusPending()) {
        OnUserSpinFinishedBonusLevel([this] { UnlockButtonsFixForBonus(); });
    } else if (BetManager) {
        BetManager->UnlockButtons(true);
    }
    // Spins that lead on to another free spin have returned by now, so the jackpot label does not
    // change between them.
    ShowJackpot();
}

// The series ends on the machine itself: its total written there, no summary.
void StickyWildMachineManager::ExitStickyWilds() {
    MuteMiniMachines(false);
    if (_machineAudio) PlayMusic(_machineAudio->FreeSpinOverMusic, false);
    StickyWildOn = false;
    // Cleared so that the next spin end counts as an ordinary one, whose win BeginUserSpinEnd
    // credits directly.
    _inFreeSpin = false;
    const std::int64_t total = PlayerSpinManager ? PlayerSpinManager->FreeSpinWonExact : 0;
    if (ToatlWinText)
        ToatlWinText->SetText(NumberFormat::Format(static_cast<double>(total) / 100, "$#,##0 WON!"));
    // The spins of the series were not credited one by one, so their whole total is added here.
    if (_sessionModel) _sessionModel->SetBalance(_sessionModel->Balance() + static_cast<double>(total));
    if (Topbar) Topbar->SetActive(true);
    ToggleTabsUI(true);
    if (BetManager) BetManager->UnlockButtons(true);
    if (stickers) stickers->Clear();
    ShowJackpot();
    if (JackpotWon) {
        // Cleared before the call, so that one win opens one dialog.
        JackpotWon = false;
        OnUserSpinFinishedJackpot();
    }
    EventsManager::Instance().Publish(NotificationNames::ContinueAutoSpin, true);
}

void StickyWildMachineManager::OnUserSpinFinishedJackpot() {
    if (_machineAudio) PlayEffect(_machineAudio->BigWinEffect, MasterVolume);
    // The dialog takes whole units where the outcome counts hundredths, so 50000 becomes 500. No
    // balance is written here; OnJackpot credits the jackpot when its own message arrives.
    const double won = _lastSpinResultData ? static_cast<double>(_lastSpinResultData->TotalWon) / 100 : 0;
    MakeDialog<JackpotDialogData>(won)->Show();
    DelayedCall(3, [this] {
        // Auto-spin is read after the 3 seconds: if it is still on, the next spin is requested,
        // otherwise the buttons are unlocked.
        if (_autoSpin)
            OnSpinRequest(false);
        else if (BetManager)
            BetManager->UnlockButtons(true);
    });
}

}  // namespace Quimbel
