/*
 * Keeps the chosen step of a per-line bet ladder and shows it as a full bet. Start puts in a
 * default ladder, then UpdateBetSteps replaces it with the machine's, narrowed to the selected bet
 * room where there is one. From then on balance changes pass through OnBalance, which can lower
 * betIndex but not raise it, while the raise, lower, minimum and maximum actions move it on
 * request. After a move the button locks, the text and the crown level are worked out again from
 * the index. While forceLock is set a new balance is only stored, and UnlockButtons catches up.
 */
#include "slots/bets/bet_manager.h"

#include <algorithm>
#include <limits>

#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/bus/payloads.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/number_format.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "slots/bets/bets_data_provider.h"
#include "slots/machine/machine_data.h"

namespace Quimbel {

void BetManager::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    machineInfo = injector.TryGet<MachineInfoData>();
    machineAudio = injector.TryGet<MachineAudioData>();
    _betsDataProvider = injector.TryGet<BetsDataProvider>();
    _sessionModel = injector.TryGet<SessionModel>();
    _slotMachineModel = injector.TryGet<SlotMachineModel>();
}

void BetManager::Start() {
    if (_started) return;
    _started = true;
    subscribeToEvent<double>([this](double balance) { OnBalance(balance); }, EventsNames::BalanceEvent);
    // The ladder has to be filled before OnBalance, which fits the bet index to it and shows the
    // bet.
    _betSteps = _betsDataProvider ? _betsDataProvider->GetBetsDefault() : std::vector<std::int64_t>{100};
    OnBalance(_sessionModel ? _sessionModel->Balance() : 0);
    UpdateBetIndex(true);
    UpdateBetSteps();
}

std::int64_t BetManager::Bet() const {
    if (_betSteps.empty()) return 0;
    return _betSteps[std::clamp<std::size_t>(betIndex, 0, _betSteps.size() - 1)];
}

// An index past the end gives the top step. The step is multiplied by the machine's winning lines,
// or by 9 without machine data, so a step of 200 then gives 1800.
std::int64_t BetManager::GetFullBet(std::int32_t index) const {
    if (_betSteps.empty()) return 0;
    const auto step = _betSteps[std::clamp<std::size_t>(index, 0, _betSteps.size() - 1)];
    return step * (machineInfo ? machineInfo->WinningLinesAmount : 9);
}

void BetManager::UpdateBetSteps() {
    const std::string machine = _slotMachineModel ? _slotMachineModel->MachineServerName : std::string();
    std::vector<std::int64_t> steps =
        _betsDataProvider ? _betsDataProvider->GetBets(machine) : std::vector<std::int64_t>{100};
    if (machineInfo && machineInfo->IsBetSelectMachine && !machineInfo->BetSelections.empty()) {
        const auto& selections = machineInfo->BetSelections;
        const auto s = std::clamp<std::size_t>(_slotMachineModel ? _slotMachineModel->SelectedBetIndex : 0, 0,
                                               selections.size() - 1);
        std::int64_t lower = selections[s];
        std::int64_t upper =
            s + 1 < selections.size() ? selections[s + 1] : std::numeric_limits<std::int64_t>::max();
        if (!machineInfo->IsClassic) {
            lower /= 9;
            if (s + 1 < selections.size()) upper /= 9;
        }
        // Both searches need ascending steps. With limits 100 and 1000 on the ladder 100, 200,
        // 500, 1000, 2000, `beyond` is at 2000 and `to` at 1000, so 100, 200 and 500 are kept and
        // 1000 is left to the next room. If no step reaches the lower limit, the range starts at
        // the first step.
        const auto first = std::ranges::find_if(steps, [&](auto step) { return step >= lower; });
        const auto beyond = std::ranges::find_if(steps, [&](auto step) { return step > upper; });
        const auto from = first == steps.end() ? steps.begin() : first;
        // Never step before the first: when every step is above the range, `to` stays at `from`.
        auto to = beyond == steps.end() || beyond == steps.begin() ? beyond : beyond - 1;
        if (to < from) to = from;
        std::vector<std::int64_t> kept(from, to);
        if (kept.size() > 10) kept.resize(10);
        // An empty room range keeps the room's first step, so that the machine still has a bet.
        if (kept.empty()) kept.push_back(from == steps.end() ? steps.back() : *from);
        steps = std::move(kept);
    }
    _betSteps = steps.empty() ? std::vector<std::int64_t>{100} : steps;
    UpdateBetIndex(true);
    ShowBet();
    SetButtonLocks();
}

// Walks down until the full bet is below half the balance, or the lowest step is reached, which
// stays selected even if it costs more. With 9 lines and a balance of 20000, step 2000 costs 18000
// and is passed over, while 1000 costs 9000 and stays. Without fromTop the walk begins at the
// current index, so a larger balance does not raise the bet.
void BetManager::UpdateBetIndex(bool fromTop) {
    betIndex = fromTop ? static_cast<std::int32_t>(_betSteps.size()) - 1
                       : std::min(betIndex, static_cast<std::int32_t>(_betSteps.size()) - 1);
    while (betIndex > 0 && userBalance * 0.5 <= static_cast<double>(FullBet())) --betIndex;
    betIndex = std::max(betIndex, 0);
    CheckCrowns();
}

void BetManager::OnBalance(double balance) {
    userBalance = balance;
    if (forceLock) return;
    UpdateBetIndex(false);
    ShowBet();
    SetButtonLocks();
}

void BetManager::ShowBet() {
    if (BetText) BetText->SetText(NumberFormat::Format(WholeCoins(FullBet()), "#,##0"));
}

void BetManager::SetButtonLocks() {
    if (forceLock) {
        Enable(RaiseBetButton, false);
        Enable(LowerBetButton, false);
        return;
    }
    Enable(LowerBetButton, betIndex > 0);
    const bool next = betIndex + 1 < static_cast<std::int32_t>(_betSteps.size());
    // Raising by hand asks only that the whole balance covers the next full bet, a looser rule
    // than the half-balance limit in UpdateBetIndex.
    Enable(RaiseBetButton, next && userBalance >= static_cast<double>(GetFullBet(betIndex + 1)));
}

void BetManager::PlayEffect(bool up) {
    if (!machineAudio) return;
    EventsManager::Instance().Publish(
        "SoundManager/PlayAudio",
        AudioRequestPayload(1, up ? machineAudio->IncreaseBet : machineAudio->DecreaseBet,
                            AudioType::SoundFX));
}

void BetManager::RaiseBet() {
    if (betIndex + 1 >= static_cast<std::int32_t>(_betSteps.size())) return;
    PlayEffect(true);
    ++betIndex;
    SetButtonLocks();
    ShowBet();
    CheckCrowns();
}

void BetManager::LowerBet() {
    if (betIndex <= 0) return;
    PlayEffect(false);
    --betIndex;
    SetButtonLocks();
    ShowBet();
    CheckCrowns();
}

void BetManager::MinimizeBet() {
    betIndex = 0;
    SetButtonLocks();
    ShowBet();
    CheckCrowns();
}

void BetManager::MaximaizeBet() {
    // The raise button's state is the loop's condition, so SetButtonLocks must run after each
    // step; without it the index would run past the ladder. While the panel is locked, or without
    // a raise button, the index stays put.
    while (RaiseBetButton && RaiseBetButton->Interactable()) {
        ++betIndex;
        SetButtonLocks();
    }
    ShowBet();
    CheckCrowns();
}

void BetManager::CheckCrowns() {
    if (!_betsDataProvider) return;
    const std::string machine = _slotMachineModel ? _slotMachineModel->MachineServerName : std::string();
    // Crowns go by the per-line step, not the full bet, and listeners hear of a level only when it
    // changes.
    const std::int32_t crown = _betsDataProvider->GetCrownForBet(Bet(), machine);
    if (crown == crownlevel) return;
    crownlevel = crown;
    EventsManager::Instance().Publish(CrownLevelChange, crown);
}

void BetManager::LockButtons(bool showStop) {
    forceLock = true;
    SetButtonLocks();
    Enable(SpinButton, false);
    Enable(MaxBetButton, false);
    Enable(StopButton, showStop);
    Show(StopButton, showStop);
    Show(SpinButton, !showStop);
}

void BetManager::UnlockButtons(bool showSpin) {
    // Cleared before OnBalance, which would otherwise return early and leave the raise and lower
    // buttons disabled and the bet unadjusted.
    forceLock = false;
    OnBalance(_sessionModel ? _sessionModel->Balance() : userBalance);
    Enable(SpinButton, true);
    Enable(MaxBetButton, true);
    Enable(StopButton, true);
    if (showSpin) {
        Show(StopButton, false);
        Show(SpinButton, true);
    }
}

void BetManager::Enable(const Ref<Button>& button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

void BetManager::Show(const Ref<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

}  // namespace Quimbel
