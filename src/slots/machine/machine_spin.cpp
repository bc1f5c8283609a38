// The machine controller's spin: the request once the balance covers it, stop and auto-spin, the
// reply's time-out, and the reply handed to the player's reels.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/offers/campaign_dialog_request.h"
#include "core/helpers/level_helper.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/services/system/system_bridge.h"
#include "server/connection/base_server_connection.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_manager.h"

namespace Quimbel {
namespace {

void Analytics(std::string_view name, std::string trigger, std::string value) {
    EventsManager::Instance().Publish(NotificationNames::SendAnalytics,
                                      AnalyticsVo(std::string(name), std::move(trigger), std::move(value)));
}

void ToLobbyDialog(std::string title, std::string text) {
    MakeDialog<GenericDialogData>(std::move(title), std::move(text), "OK", [] {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    })->Show();
}

// The device's short date, in its own time zone: the daily counter's day ends at the player's
// midnight.
std::string Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time().Now());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{}/{}/{}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

}  // namespace

// A request is ignored while the last one is unanswered, the reels turn, a spin end is held, free
// spins run or a bonus level shows: a second debit would lose the first win.
bool BaseMachineManager::SpinBusy() const {
    return _spinCountdown || (PlayerSpinManager && PlayerSpinManager->IsSpinning()) || RoomBonusHeldSpin ||
           _inFreeSpin || _bonusShowing || !_seated;
}

bool BaseMachineManager::AtRest() const {
    return _seated && !SpinBusy() && !RoomBonusActive && BetManager && !BetManager->IsLocked();
}

void BaseMachineManager::OnSpinRequest(bool MaxBet) {
    if (SpinBusy() || !BetManager || !_sessionModel) return;
    _lastSpinBonus.reset();
    if (MaxBet) BetManager->MaximaizeBet();
    const auto fullBet = static_cast<double>(BetManager->FullBet());
    if (_sessionModel->Balance() < fullBet) {
        OutOfCoins();
        return;
    }
    _spinCountdown = true;
    _stopPending = false;
    SpinRequestCountdown = 10;
    _lastSpinCountdown = 120;
    _timeToKeepSpinPhase = 0;
    _lastbet = static_cast<double>(BetManager->Bet());
    if (PlayerSpinManager) PlayerSpinManager->StartSpin();
    BetManager->LockButtons(false);
    if (gameServer) gameServer->Spin(BetManager->Bet(), _machineInfo ? _machineInfo->WinningLinesAmount : 9);
    Analytics(AnalyticsConsts::UserSpin, "", "");
    _sessionModel->SetBalance(_sessionModel->Balance() - fullBet);
    _stake = fullBet;
    if (!_inFreeSpin && _machineAudio) {
        PlayMusic(_machineAudio->BackgroundMusicLoop, true);
        PlayEffect(_machineAudio->SpinClick, MasterVolume);
    }
}

// Every out-of-coins offer is shown, at most once in four hours; the coin store when none matches.
void BaseMachineManager::OutOfCoins() {
    EventsManager::Instance().Publish("SoundManager/PlayGenericClick", false);
    if (_system) _system->KeepScreenAwake(false);
    _autoSpin = false;
    bool offered = false;
    const auto now = Time().Now();
    if (_promotionsModel && _promotionsModel->CampaginsList &&
        now - std::chrono::hours(4) >
            _sessionModel->lastOutOfCoinsCampaign) {  // never shown: the earliest time
        for (const Api::CampaignData& campaign : *_promotionsModel->CampaginsList) {
            if (!campaign.Trigger || campaign.Trigger->Name != Api::CampaignTrigger::outOfCoins) continue;
            _sessionModel->lastOutOfCoinsCampaign = now;
            offered = true;
            const bool known = campaign.Type != Api::CampaignType::Form;
            auto request = known ? CampaignDialogRequest(campaign, _sessionModel->FullName) : nullptr;
            if (!request) {
                // A type the request knows of but opens nothing for has been reported there already.
                if (!known)
                    logError(fmt::format("ERROR: Special offer type unrecognized: {} in campaign: {}",
                                         static_cast<int>(campaign.Type), campaign.Name.value_or("")));
                continue;
            }
            request->Show();
        }
    }
    if (!offered) MakeDialog<CoinStoreDialogData>()->Show();
}

void BaseMachineManager::OnStopSpin(bool keepAutoSpin) {
    Analytics(AnalyticsConsts::UserStop, "", "");
    EventsManager::Instance().Publish("SoundManager/PlayGenericClick", true);
    log("Stop spin button clicked");
    if (!keepAutoSpin) {
        if (_system) _system->KeepScreenAwake(false);
        _autoSpin = false;
    }
    if (!PlayerSpinManager) return;
    // Before the outcome there is nothing to land: the stop waits for it.
    if (!PlayerSpinManager->spin_result) {
        _stopPending = PlayerSpinManager->IsSpinning();
        return;
    }
    PlayerSpinManager->StopSpin();
}

// Auto-spin ends; a spin that runs lands on its own.
void BaseMachineManager::StopAutoSpin() {
    EventsManager::Instance().Publish("SoundManager/PlayGenericClick", true);
    log("Auto-spin turned off");
    if (_system) _system->KeepScreenAwake(false);
    _autoSpin = false;
}

void BaseMachineManager::OnAutoSpin() {
    if (_autoSpin) {
        logError("AutoSpin is already active");
        return;
    }
    if (_system) _system->KeepScreenAwake(true);
    _autoSpin = true;
    OnSpinRequest(false);
}

void BaseMachineManager::Update() {
    const float dt = Time().DeltaTime();
    if (_spinCountdown) {
        SpinRequestCountdown -= dt;
        if (SpinRequestCountdown <= 0) SpinTimeout();
    }
    if (!_kickingPlayer && !_inFreeSpin && !RoomBonusActive) IdleStep(dt);
    SeatWait(dt);
}

void BaseMachineManager::SpinTimeout() {
    log("Spin Request Timeout!");
    _spinCountdown = false;
    SpinRequestCountdown = 10;
    Analytics(AnalyticsConsts::TrackAppsflyerEvent, std::string(AnalyticsConsts::ErrorSpinTimeout),
              "Spin Request Timeout");
    ToLobbyDialog("CONNECTION TIMEOUT", "Error occurred.");
    Analytics(AnalyticsConsts::ErrorDialog, "CONNECTION TIMEOUT", "Spin Timeout");
}

bool BaseMachineManager::OwnSpinReply(const SpinResultResponseModel& reply) const {
    return _sessionModel && (reply.UserID == _sessionModel->ID || (reply.UserID == 0 && _spinCountdown));
}

bool BaseMachineManager::EndIfSpinReplyFailed(const SpinResultResponseModel& reply, bool own) {
    if (reply.SpinResult) return false;
    if (own)
        EndSpinWithoutOutcome("The spin reply failed: " + reply.ErrorMessage.value_or("no outcome"), true);
    return true;
}

void BaseMachineManager::OnSpinActionRepsonse(const SpinResultResponseModel& reply) {
    if (!_sessionModel) return;
    const bool own = OwnSpinReply(reply);
    if (EndIfSpinReplyFailed(reply, own)) return;
    if (!own) {
        std::vector<SpinResultModel> freeSpins = reply.FreeSpinsResults;
        freeSpins.insert(freeSpins.end(), reply.BonusWinResults.begin(), reply.BonusWinResults.end());
        return OnOtherSpin(reply, std::move(freeSpins));
    }
    const SpinResultModel& outcome = *reply.SpinResult;
    std::vector<SpinResultModel> freeSpins = reply.FreeSpinsResults;
    freeSpins.insert(freeSpins.end(), reply.BonusWinResults.begin(), reply.BonusWinResults.end());
    TakeReply(reply, outcome);
    if (!PlayerSpinManager) return;
    if (freeSpins.empty()) {
        PlayerSpinManager->SetResultData(outcome);
        CheckDailySpinCount();
    } else {
        for (const auto& mini : MiniMachines)
            if (mini && mini->FreeSpinsBackground) mini->FreeSpinsBackground->SetActive(false);
        m_KeepFreeSpins = static_cast<std::int32_t>(freeSpins.size());
        PlayerSpinManager->SetFreeSpins(outcome, std::move(freeSpins));
    }
    if (_stopPending) {
        _stopPending = false;
        PlayerSpinManager->StopSpin();
    }
}

// The spin ends at once, as one that won nothing: the reels land filler and nothing is credited. A
// failed reply leaves the server's state unknown, so its stake stays paid, as at a time-out, and the
// server's money update sets the balance; a refused bet was never taken, and its stake comes back.
void BaseMachineManager::EndSpinWithoutOutcome(const std::string& why, bool betTaken) {
    if (!_spinCountdown) return;
    logError(why);
    if (!betTaken && _sessionModel) _sessionModel->SetBalance(_sessionModel->Balance() + _stake);
    _stake = 0;
    _spinCountdown = false;
    SpinRequestCountdown = 10;
    _stopPending = false;
    _lastSpinResultData = SpinResultModel{};
    _bonusPlayed = false;
    m_KeepLotteryTicketsWon = 0;
    if (BetManager) BetManager->LockButtons(true);
    if (!PlayerSpinManager) return;
    PlayerSpinManager->SetResultData(SpinResultModel{});
    PlayerSpinManager->StopSpin();
}

// A seat has started to spin. An acknowledgement that failed for the player's own seat refuses the
// bet, and no outcome follows it.
void BaseMachineManager::onSpinRequstResponse(const SpinInProgressResponseModel& progress) {
    if (progress.IsSuccess || (progress.SeatID != 0 && progress.SeatID != userSeatID)) return;
    EndSpinWithoutOutcome("The spin was refused: " + progress.ErrorMessage.value_or("no reason given"),
                          false);
}

void BaseMachineManager::TakeReply(const SpinResultResponseModel& reply, const SpinResultModel& outcome) {
    _spinCountdown = false;
    _stake = 0;
    SpinRequestCountdown = 10;
    _lastSpinResultData = outcome;
    _bonusPlayed = false;
    if (BetManager) BetManager->LockButtons(true);
    m_KeepLotteryTicketsWon = outcome.LotteryWin;
    _sessionModel->SetXP(reply.XP);
    _sessionModel->SetLevel(LevelHelper::GetLevel(reply.XP, true));
    _sessionModel->SetXPPercentage(LevelHelper::GetUserLevelPercentage(reply.XP));
}

void BaseMachineManager::CheckDailySpinCount() {
    const std::string today = Today();
    if (_sessionModel->SpinCounterDate() != today) {
        _sessionModel->SetSpinCounterDate(today);
        _sessionModel->SetSpinCounter(0);
        return;
    }
    const int count = _sessionModel->SpinCounter() + 1;
    _sessionModel->SetSpinCounter(count);
    if (count % 50 == 0)
        EventsManager::Instance().Publish(NotificationNames::SendAppsFlyerEvent,
                                          AppsFlyerVo("unity_spin_count", std::to_string(count)));
}

}  // namespace Quimbel
