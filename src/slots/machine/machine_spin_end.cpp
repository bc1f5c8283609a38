// The machine controller from the end of a spin: credits, free spins, big wins, bonus levels,
// auto-spin, the room-bonus pause and the idle prompts.
#include <fmt/format.h>

#include <cmath>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/number_format.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/world/camera.h"
#include "platform/engine/world/screen.h"
#include "slots/bonus/base_bonus_level.h"
#include "slots/dialogs/machine_dialog_data.h"
#include "slots/lights/led_light_manager.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/spin_manager.h"

namespace Quimbel {
namespace {

// A null object, or one without an Animator, is passed over silently, so callers can hand in
// optional scene references unchecked.
void Trigger(const Ref<Object>& object, const std::string& name) {
    if (!object) return;
    if (auto* animator = object->Get<Animator>()) animator->SetTrigger(name);
}

// The camera size that frames the reels: the further the screen is from 16:9, the wider.
float FreeSpinZoom() {
    // A 1920 x 1080 screen gives about 3.42; a 4:3 screen is 0.437 away from 1.77, which gives
    // 0.437 / 0.44 * 0.92 + 3.4, about 4.31. The absolute difference widens the view for narrower
    // and wider screens alike.
    const glm::vec2 screen(Screen::Size());
    return std::abs(screen.x / screen.y - 1.77f) / 0.44f * 0.92f + 3.4f;
}

}  // namespace

// The world point under the middle of the player's reels, where the free-spin zoom goes.
glm::vec2 BaseMachineManager::ReelsCentre() const {
    // The reels' local middle goes through ToWorld, and the camera then turns that result from a
    // screen point into its own world. Without a camera or reels the origin is returned.
    Camera* camera = Cameras ? Cameras->Get<Camera>() : nullptr;
    if (!camera || !PlayerSpinManager) return {0, 0};
    const Object& reels = PlayerSpinManager->GetObject();
    return camera->ScreenToWorld(reels.ToWorld(reels.Size * 0.5f));
}

// Only the user's own seat runs the chain of credits, bonuses and free spins; another seat's end
// goes to OnOtherSpinFinished.
void BaseMachineManager::OnSpinFinished(std::int32_t seat) {
    if (seat == userSeatID) return OnUserSpinFinished();
    OnOtherSpinFinished(seat);
}

bool BaseMachineManager::IsBigWin(const SpinResultModel& outcome) const {
    if (_machineInfo && _machineInfo->SkipBigWin) return false;
    const double lines = _machineInfo ? _machineInfo->WinningLinesAmount : 9;
    // With 9 lines and a _lastbet of 100 the limit is 100 * 9 * 9 = 8100. The comparison is
    // strict, so 8100 is an ordinary win and 8101 a big one.
    return static_cast<double>(outcome.TotalWon) > _lastbet * lines * 9.0;
}

// A bonus level is played once per outcome, at the end of the spin that found it.
bool BaseMachineManager::BonusPending() const {
    // Either a non-zero TotalBonusLevel or a stored _lastSpinBonus is enough. _bonusPlayed matters
    // during a free-spin series, where later spin ends may still see the same _lastSpinResultData
    // and would otherwise start the level again.
    return !_bonusShowing && !_bonusPlayed &&
           ((_lastSpinResultData && _lastSpinResultData->TotalBonusLevel != 0) || _lastSpinBonus.has_value());
}

void BaseMachineManager::NextFreeSpin() {
    if (PlayerSpinManager) PlayerSpinManager->NextFreeSpin();
}

// The part of a user spin end that the sticky-wild machine shares. False means a room bonus holds
// the end: the caller must return at once, because ClearRoomBonus later runs the whole spin end
// again. Nothing may be credited before that check, or it would be credited twice.
bool BaseMachineManager::BeginUserSpinEnd() {
    if (RoomBonusActive) {
        RoomBonusHeldSpin = true;
        return false;
    }
    if (BetManager) BetManager->LockButtons(false);
    SpinManager& reels = *PlayerSpinManager;
    const SpinResultModel outcome = _lastSpinResultData.value_or(SpinResultModel{});
    const SpinResultModel current = reels.spin_result.value_or(SpinResultModel{});
    // A series is paid as one total when it ends, so its spins are skipped here. The spin that
    // triggers it is skipped too, since IsFreeSpin is already true while _inFreeSpin is still
    // false.
    if (outcome.TotalWon >= 1 && !_inFreeSpin && !reels.IsFreeSpin() && !reels.ExitingFreeSpin &&
        _sessionModel)
        _sessionModel->SetBalance(_sessionModel->Balance() + static_cast<double>(outcome.TotalWon));
    const SpinResultModel& won = _inFreeSpin ? current : outcome;
    if (won.TotalWon >= 1 && _machineAudio && !_machineAudio->RegualrWinEffects.empty()) {
        const auto& clips = _machineAudio->RegualrWinEffects;
        PlayEffect(clips[Chance().Range(0, std::max<int>(1, static_cast<int>(clips.size()) - 1))],
                   MasterVolume);
    }
    return true;
}

// Chooses one follow-up for the finished spin, asking in turn for a running series, the end of a
// series, a big win and a plain end. Where a bonus is pending, the follow-up is handed over as a
// continuation and runs once the bonus is over.
void BaseMachineManager::OnUserSpinFinished() {
    if (!BeginUserSpinEnd()) return;
    SpinManager& reels = *PlayerSpinManager;
    const SpinResultModel outcome = _lastSpinResultData.value_or(SpinResultModel{});
    const SpinResultModel current = reels.spin_result.value_or(SpinResultModel{});
    // Two flags tell the phases apart. IsFreeSpin without _inFreeSpin is the spin that triggered
    // the series, both together are a spin within it, and _inFreeSpin alone, tested further down,
    // is its last spin.
    if (reels.IsFreeSpin()) {
        if (_inFreeSpin) {
            AddLotteryTickets(current.LotteryWin, false, "NewFreeSpinTicket");
            if (BonusPending()) return OnUserSpinFinishedBonusLevel([this] { NextFreeSpin(); });
            if (IsBigWin(current)) return OnUserSpinFinishedBigWin(true);
            return NextFreeSpin();
        }
        MuteMiniMachines(true);
        if (_machineAudio) PlayMusic(_machineAudio->FreeSpinMusic, true);
        AnimateFreeSpin(true);
        // From here on BeginUserSpinEnd leaves the balance alone, and StartRoomBonus knows that
        // there is a free-spin look to take down.
        _inFreeSpin = true;
        // ExitFreeSpin tests the same condition, so the camera's FreeSpin trigger is paired with
        // an EndFreeSpin. Change both together.
        if (_machineInfo && !_machineInfo->IsVideoMachine && !_machineInfo->IsEliminationMachine) {
            Trigger(Cameras, "FreeSpin");
            LotteryLook(true);
        }
        AddLotteryTickets(m_KeepLotteryTicketsWon, false, nullptr);
        if (BonusPending()) return OnUserSpinFinishedBonusLevel([this] { NextFreeSpin(); });
        return NextFreeSpin();
    }
    if (!_autoSpin) PlayMusic(nullptr, false);
    if (_inFreeSpin) {
        AddLotteryTickets(current.LotteryWin, false, "NewFreeSpinTicket");
        if (BonusPending()) return OnUserSpinFinishedBonusLevel([this] { ExitFreeSpin(); });
        return ExitFreeSpin();
    }
    if (IsBigWin(outcome)) {
        if (BonusPending())
            return OnUserSpinFinishedBonusLevel([this] { OnUserSpinFinishedBigWinFixForBonus(); });
        return OnUserSpinFinishedBigWin(false);
    }
    AddLotteryTickets(m_KeepLotteryTicketsWon, true, nullptr);
    if (BonusPending()) {
        if (_autoSpin) return OnUserSpinFinishedBonusLevel([this] { OnSpinReqeustFixForBonus(); });
        return OnUserSpinFinishedBonusLevel([this] { UnlockButtonsFixForBonus(); });
    }
    if (BetManager) BetManager->UnlockButtons(true);
    if (_autoSpin)
        DelayedCall(1, [this] {
            // Auto-spin may be switched off during the one-second wait, so the flag is asked again
            // before the next request.
            if (_autoSpin) OnSpinRequest(false);
        });
}

// The machine's bonus game stages the prize and pays it; a machine without one pays it at once, so
// that the wallet and the balance still agree.
void BaseMachineManager::OnUserSpinFinishedBonusLevel(std::function<void()> continuation) {
    // Set before the level starts, so that BonusPending stays false when the continuation leads to
    // another spin end on the same outcome.
    _bonusPlayed = true;
    // IdleStep counts this down in seconds; the extra 45 keep it from taking a player who is busy
    // with the bonus for an idle one.
    _lastSpinCountdown += 45;
    if (Topbar) Topbar->SetActive(false);
    ToggleTabsUI(false);
    _bonusShowing = true;
    LotteryLook(true);
    const std::int64_t prize = _lastSpinResultData ? _lastSpinResultData->TotalBonusLevel : 0;
    if (BaseBonusLevel* level = _machineInfo ? _machineInfo->BonusGame : nullptr) {
        level->IsShowing = true;
        level->Init(prize,
                    Weak(*this,
                         [this, continuation = std::move(continuation)] {
                             // Cleared before the continuation, so that whatever it starts finds
                             // the bonus over.
                             _bonusShowing = false;
                             continuation();
                         }),
                    _lastSpinBonus);
        return;
    }
    // The wait stands in for the level. The prize can be 0 when only _lastSpinBonus made the bonus
    // pending, and then the balance is not written.
    DelayedCall(1.5f, [this, prize, continuation = std::move(continuation)] {
        _bonusShowing = false;
        if (_sessionModel && prize > 0)
            _sessionModel->SetBalance(_sessionModel->Balance() + static_cast<double>(prize));
        continuation();
    });
}

// The continuation for auto-spin: it brings back the bars that the bonus hid and asks for the next
// spin.
void BaseMachineManager::OnSpinReqeustFixForBonus() {
    if (Topbar) Topbar->SetActive(true);
    ToggleTabsUI(true);
    // The buttons come back first, so that the request finds the panel as a spin button would.
    if (BetManager) BetManager->UnlockButtons(true);
    OnSpinRequest(false);
    LotteryLook(false);
}

// The continuation without auto-spin: it undoes the same hiding, but leaves the next spin to the
// player.
void BaseMachineManager::UnlockButtonsFixForBonus() {
    if (Topbar) Topbar->SetActive(true);
    ToggleTabsUI(true);
    if (BetManager) BetManager->UnlockButtons(true);
    LotteryLook(false);
}

// The bars return before the big-win dialog; unlocking the buttons is left to the delayed call of
// OnUserSpinFinishedBigWin.
void BaseMachineManager::OnUserSpinFinishedBigWinFixForBonus() {
    if (Topbar) Topbar->SetActive(true);
    ToggleTabsUI(true);
    OnUserSpinFinishedBigWin(false);
}

// With true the win is a spin within a series: the amount comes from the reels' spin_result, and
// the next free spin follows after 1 second. With false it comes from the last outcome, and the
// buttons unlock after 3 seconds.
void BaseMachineManager::OnUserSpinFinishedBigWin(bool continueFreeSpins) {
    if (PlayerSpinManager && PlayerSpinManager->ledLightManager)
        PlayerSpinManager->ledLightManager->doBigWin();
    if (_machineAudio) PlayEffect(_machineAudio->BigWinEffect, MasterVolume);
    const SpinResultModel won = continueFreeSpins && PlayerSpinManager && PlayerSpinManager->spin_result
                                    ? *PlayerSpinManager->spin_result
                                    : _lastSpinResultData.value_or(SpinResultModel{});
    MakeDialog<BigWinDialogData>(WholeCoins(won.TotalWon), BigWinBackground)->Show();
    DelayedCall(continueFreeSpins ? 1.0f : 3.0f, [this, continueFreeSpins] {
        if (continueFreeSpins) return NextFreeSpin();
        if (BetManager) BetManager->UnlockButtons(true);
        // The flag is read when the delay ends, so auto-spin switched off during those seconds
        // asks for no new spin.
        if (_autoSpin) OnSpinRequest(false);
    });
}

// Takes down what the start of the series put up, shows its total and pays it. The bonus, if one
// was pending, has already played, since this then runs as its continuation.
void BaseMachineManager::ExitFreeSpin() {
    MuteMiniMachines(false);
    if (_machineAudio) PlayMusic(_machineAudio->FreeSpinOverMusic, false);
    _inFreeSpin = false;
    AnimateFreeSpin(false);
    if (_machineInfo && !_machineInfo->IsVideoMachine && !_machineInfo->IsEliminationMachine) {
        Trigger(Cameras, "EndFreeSpin");
        LotteryLook(false);
    }
    // Whatever hid them during the series, the top bar and tabs come back with its end.
    if (Topbar) Topbar->SetActive(true);
    ToggleTabsUI(true);
    const std::int64_t total = PlayerSpinManager ? PlayerSpinManager->FreeSpinWonExact : 0;
    // The regular win box, last written at the trigger's start, tells what the series won.
    if (const Ref<Label> box = PlayerSpinManager ? PlayerSpinManager->TotalWinText : nullptr) {
        // A count still running in the box could overwrite the final text, so it is stopped first.
        if (auto* counter = box->Get<NumberAnimator>()) counter->Stop();
        // The total is in hundredths. At 99 or less there is no whole unit to announce, so the
        // consolation text appears, though the credit at the end still adds the amount.
        box->SetText(total >= 100 ? NumberFormat::Format(WholeCoins(total), "$#,##0 WON!")
                                  : "BETTER LUCK NEXT TIME!");
    }
    // The lambda keeps its own reference to the bet manager and does not capture this controller,
    // so the dialog can hold it until it closes.
    Ref<Quimbel::BetManager> bets = BetManager;
    auto unlock = [bets] {
        if (bets) bets->UnlockExternal();
    };
    // The summary runs the unlock when it closes; a build without its template goes on at once.
    if (!Engine::Current().GetScenes().HasTemplate("FreeSpinSummaryDialog")) {
        unlock();
        if (_autoSpin)
            DelayedCall(1, [this] {
                if (_autoSpin) OnSpinRequest(false);
            });
    } else {
        MakeDialog<FreeSpinSummaryDialogData>(static_cast<double>(total) / 100.0, m_KeepFreeSpins,
                                              _machineInfo ? _machineInfo->FreeSpinSummaryBG : nullptr,
                                              unlock)
            ->Show();
    }
    // Pays in one sum what BeginUserSpinEnd held back during the series.
    if (_sessionModel) _sessionModel->SetBalance(_sessionModel->Balance() + static_cast<double>(total));
}

// A video machine swaps its background, while an ordinary one zooms to the reels and hides the top
// bar and tabs. An elimination machine does neither. The two winnings bars change places in all
// cases, and exactly one is meant to be active.
void BaseMachineManager::AnimateFreeSpin(bool in) {
    const bool elimination = _machineInfo && _machineInfo->IsEliminationMachine;
    if (_machineInfo && _machineInfo->IsVideoMachine) {
        if (FreeSpinBackground && !elimination) FreeSpinBackground->SetActive(in);
    } else if (!elimination) {
        EventsManager::Instance().Publish(FreeSpinPayload(ReelsCentre(), FreeSpinZoom(), in));
        if (Topbar) Topbar->SetActive(!in);
        ToggleTabsUI(!in);
    }
    if (WinningsBarFreeSpin) WinningsBarFreeSpin->SetActive(in);
    if (WinningsBarRegular) WinningsBarRegular->SetActive(!in);
}

void BaseMachineManager::ToggleTabsUI(bool enable) {
    if (!TabsContainer) return;
    // The tabs turn transparent but stay active, so input has to be switched off as well or the
    // invisible tabs could still be used.
    TabsContainer->Alpha = enable ? 1.0f : 0.0f;
    TabsContainer->InputEnabled = enable;
}

void BaseMachineManager::StartRoomBonus(bool start) {
    // Without a room-bonus game nothing would ever release the held spin end.
    if (!start || !IsRoomBonusMachine) return;
    // On an ordinary machine this shows the top bar and tabs again, so it must come before they
    // are hidden below. _inFreeSpin stays true, which tells ClearRoomBonus to restore the look.
    if (_inFreeSpin) AnimateFreeSpin(false);
    RoomBonusActive = true;
    if (Topbar) Topbar->SetActive(false);
    ToggleTabsUI(false);
    MuteMiniMachines(true);
}

void BaseMachineManager::ClearRoomBonus(bool) {
    if (_inFreeSpin) AnimateFreeSpin(true);
    // Must be false before the held spin end runs, or BeginUserSpinEnd would hold it again.
    RoomBonusActive = false;
    if (RoomBonusHeldSpin) {
        RoomBonusHeldSpin = false;
        OnUserSpinFinished();
    }
    // Asked after the held spin end, which may itself have begun a bonus or a series; in those
    // cases the bars stay hidden and the mini machines muted.
    if (!_bonusShowing && !_inFreeSpin) {
        if (Topbar) Topbar->SetActive(true);
        ToggleTabsUI(true);
        MuteMiniMachines(false);
    }
}

void BaseMachineManager::IdleStep(float dt) {
    _lastSpinCountdown -= dt;
    if (_lastSpinCountdown > 0) return;
    _kickingPlayer = true;
    stillPlayingPopupOpen = true;
    // Restarted at once, so that the next frame does not open a second prompt.
    _lastSpinCountdown = 60;
    // Counting from phase 0, the first two timeouts ask whether the player is still there, and the
    // third leaves for the lobby with a dialog that carries the machine's names.
    if (_timeToKeepSpinPhase >= 2) {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
        StartMachineModel machine;
        machine.ClientName = _slotMachineModel ? _slotMachineModel->MachineClientName : "";
        machine.ServerName = _slotMachineModel ? _slotMachineModel->MachineServerName : "";
        MakeDialog<WelcomeBackDialogData>(std::move(machine))->Show();
        return;
    }
    MakeDialog<StillPlayingDialogData>(
        _timeToKeepSpinPhase,
        Weak(*this,
             [this] {
                 _kickingPlayer = false;
                 // No spin can be requested while the bonus is up, so the level is told to end
                 // instead, and the idle countdown gets 120 seconds.
                 if (_bonusShowing) {
                     _lastSpinCountdown = 120;
                     if (BaseBonusLevel* level = _machineInfo ? _machineInfo->BonusGame : nullptr)
                         level->ExternalEnd();
                     return;
                 }
                 OnSpinRequest(false);
             }),
        Weak(*this, [this] { _kickingPlayer = false; }))
        ->Show();
    // Raised after the dialog has been built, so the dialog receives the phase before the step.
    ++_timeToKeepSpinPhase;
}

}  // namespace Quimbel
