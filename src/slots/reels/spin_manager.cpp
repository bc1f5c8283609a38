/*
 * Runs a spin of a whole reel set from the start to the win display. StartSpin sets the reels
 * going, SetResultData hands out the outcome, and the reels' events lead back here, where the last
 * stop calls EndSpin. StartSpin must come before SetResultData, because it drops the previous
 * spin_result and resets the stop delays. Free spins take the same path: SetFreeSpins stores the
 * queue and NextFreeSpin plays one entry, while freeSpinCount and ExitingFreeSpin tell EndSpin
 * where the win belongs.
 */
#include "slots/reels/spin_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "core/helpers/currency_helper.h"
#include "core/models/session_model.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "slots/lights/led_light_manager.h"
#include "slots/lines/line_manager.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/reel_manager.h"
#include "slots/reels/reel_symbols.h"

namespace Quimbel {
namespace {

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Say(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void SpinManager::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    machineLabels = injector.TryGet<MachineLabelsData>();
    machineAudio = injector.TryGet<MachineAudioData>();
    machineInfo = injector.TryGet<MachineInfoData>();
    _session = injector.TryGet<SessionModel>();
}

void SpinManager::Awake() {
    subscribeToEvent<GameServer::Response::RoomVariableUpdateResponse>(
        [this](const GameServer::Response::RoomVariableUpdateResponse& update) { OnRoomVariables(update); });
    if (!machineLabels)
        logError(fmt::format("'{}' has invalid '{}' value", GetObject().Name(), "machineLabels"));
}

void SpinManager::Start() {
    // StartSpin calls this method too, so a spin asked for early finds the reels set up; the flag
    // keeps the listeners from being added twice.
    if (_setUp) return;
    _setUp = true;
    std::vector<Ref<reelSymbols>> cells;
    for (std::size_t i = 0; i < reels.size(); ++i) {
        reelManager& reel = *reels[i];
        reel.initalize(static_cast<std::int32_t>(i), machineInfo && machineInfo->IsClassic);
        reel.ReelStopped.Add(*this, [this] { OnReelStopped(); });
        reel.ReelBounced.Add(*this, [this] { OnReelBounce(); });
        cells.insert(cells.end(), reel.symbols.begin(), reel.symbols.end());
    }
    if (machineLabels) Say(TotalWinText, "WELCOME TO " + Upper(machineLabels->SlotName));
    if (lineManager) lineManager->symbols = std::move(cells);
}

// The player who won the room bonus sees its symbol fly from the machine's main reels after the
// next regular spin: the variable names them by their user name, and they are in the room.
void SpinManager::OnRoomVariables(const GameServer::Response::RoomVariableUpdateResponse& update) {
    if (!mainMachine || !update.ResponseRoom) return;
    const auto variable =
        std::ranges::find(update.Variables, "roomBonusUserCid", &GameServer::Models::RoomVariable::Name);
    const auto* winner =
        variable == update.Variables.end() ? nullptr : std::get_if<std::string>(&variable->Value);
    if (!winner) return;
    const auto& players = update.ResponseRoom->Players;
    const auto me = std::ranges::find_if(players, [this](const auto& player) {
        return player.IsItMe || (_session && player.ID == _session->ID);
    });
    if (me != players.end() && me->Name == *winner) showRoomBonusSymbolAnim = true;
}

void SpinManager::StartSpin() {
    if (spinning) return;
    Start();
    stoppedReelsCount = 0;
    if (lineManager) lineManager->stop();
    spin_result.reset();
    spinning = true;
    for (std::size_t i = 0; i < reels.size(); ++i) {
        reels[i]->Spin();
        if (TotalWinText) {
            // A counter still running from the last win would overwrite the new text.
            if (auto* counter = TotalWinText->Get<NumberAnimator>()) counter->Stop();
        }
        Say(TotalWinText, "BEST OF LUCK!");
        // With the default times, reels 0, 1 and 2 may stop after 2, 2.3 and 2.6 seconds.
        reels[i]->SetSpinEndDelay(spinEndDelay * static_cast<float>(i));
    }
    if (ledLightManager) {
        // PlayNextFreeSpin lowers the count only after StartSpin, so the last free spin still gets
        // these lights.
        if (freeSpinCount > 0)
            ledLightManager->doFreeSpins();
        else
            ledLightManager->doSpin();
    }
}

// A list too short for every reel lands what it has; the reels past its end land filler.
void SpinManager::SetResultData(const SpinResultModel& result) {
    spin_result = result;
    const std::int32_t rows = machineInfo ? machineInfo->ReelDisplaySize : 3;
    const auto& names = result.SymbolsList;
    if (names.size() != static_cast<std::size_t>(rows) * reels.size())
        logError("Invalid SpinResultModel data from server: invalid result symbols list!");
    for (std::size_t i = 0; i < reels.size(); ++i) {
        std::vector<std::string> slice;
        for (std::size_t r = 0; r < static_cast<std::size_t>(rows); ++r) {
            // The list runs reel after reel: with three rows, reel 1 takes entries 3, 4 and 5.
            const std::size_t at = i * rows + r;
            slice.push_back(at < names.size() ? names[at] : std::string());
        }
        reels[i]->SetReelData(slice);
    }
    if (!IsPlayer || result.EndAnticipation == 0) return;
    float sum = 0;
    for (std::size_t i = 0; i < reels.size(); ++i) {
        const auto reel = static_cast<std::int32_t>(i);
        if (reel < result.StartAnticipation) continue;
        // The extra time adds up and stays with the reels after the range. For a range of 2 to 3
        // and the default times, reel 2 gets 4.5 + 0.6 = 5.1 seconds on top of its base time, reel
        // 3 gets 9 + 0.9 = 9.9 and reel 4 gets 9 + 1.2 = 10.2.
        if (reel <= result.EndAnticipation) sum += anticipationTime;
        reels[i]->SetSpinEndDelay(sum + spinEndDelay * static_cast<float>(i));
    }
}

// Belongs to the spin that triggers the series. The count is set before that spin ends, so with a
// filled queue EndSpin adds the trigger's own win to the free-spin total.
void SpinManager::SetFreeSpins(const SpinResultModel& trigger, std::vector<SpinResultModel> queue) {
    TotalFreeSpinWon = 0;
    FreeSpinWonExact = 0;
    freeSpinTotal = freeSpinCount = static_cast<std::int32_t>(queue.size());
    freeSpinResults = std::move(queue);
    SetResultData(trigger);
    Say(FreeSpinWinText, "");
}

void SpinManager::NextFreeSpin() {
    StartRoutine(PlayNextFreeSpin());
}

// The previous spin must be over by the time the wait ends, as StartSpin does nothing while one
// runs. An empty queue ends the routine without a spin.
Routine SpinManager::PlayNextFreeSpin() {
    co_await Seconds{1};
    if (freeSpinResults.empty()) co_return;
    StartSpin();
    SetResultData(freeSpinResults.front());
    // SetResultData has copied the entry, so it can leave the queue.
    freeSpinResults.erase(freeSpinResults.begin());
    freeSpinCount = static_cast<std::int32_t>(freeSpinResults.size());
    // The count is already 0 while the last free spin runs, so this flag is what makes EndSpin
    // treat it as a free spin.
    if (freeSpinCount == 0) ExitingFreeSpin = true;
}

void SpinManager::StopSpin() {
    for (const Ref<reelManager>& reel : reels) reel->HardStop();
}

void SpinManager::OnReelBounce() {
    if (!IsMuted && machineAudio && !machineAudio->ReelStopEffect.empty()) {
        const auto& clips = machineAudio->ReelStopEffect;
        // The last clip serves all higher counts: with three clips, counts 0 to 4 pick 0, 1, 2, 2
        // and 2.
        const auto index =
            std::min<std::size_t>(clips.size() - 1, static_cast<std::size_t>(stoppedReelsCount));
        EventsManager::Instance().Publish(
            "SoundManager/PlayAudio",
            AudioRequestPayload(IsPlayer ? 0.5f : 0.02f, clips[index], AudioType::SoundFX));
    }
    if (!IsPlayer || !spin_result) return;
    const auto& result = *spin_result;
    // For a range of 2 to 3, a count of 1 speeds up reel 2 and a count of 2 speeds up reel 3; an
    // EndAnticipation of 0 matches no count.
    if (result.StartAnticipation - 1 <= stoppedReelsCount && stoppedReelsCount < result.EndAnticipation) {
        const auto next = static_cast<std::size_t>(stoppedReelsCount) + 1;
        if (next < reels.size()) reels[next]->ActivateAnticipation();
        if (stoppedReelsCount < static_cast<std::int32_t>(reels.size()) && machineAudio)
            EventsManager::Instance().Publish(
                "SoundManager/PlayAudio",
                AudioRequestPayload(1, machineAudio->AnticipationSound, AudioType::SoundFX));
    }
}

void SpinManager::OnReelStopped() {
    ++stoppedReelsCount;
    if (stoppedReelsCount < static_cast<std::int32_t>(reels.size())) return;
    // Cleared before EndSpin, or a StartSpin called by a SpinFinished listener would return at
    // once.
    spinning = false;
    EndSpin();
}

void SpinManager::EndSpin() {
    // A reel set always ends a spin with an outcome, even one stopped before it came: an empty one.
    const SpinResultModel result = spin_result.value_or(SpinResultModel{});
    if (freeSpinCount > 0 || ExitingFreeSpin) {
        FreeSpinWonExact += result.TotalWon;
        TotalFreeSpinWon += static_cast<float>(result.TotalWon);
        // The line display gets the running total of the series, not this spin's win: 1250
        // hundredths go in as 12.5.
        if (!result.Lines.empty() && lineManager)
            lineManager->showLines(&result.Lines, static_cast<float>(FreeSpinWonExact) / 100.0f,
                                   FreeSpinWinText, true);
        if (FreeSpinText)
            Say(FreeSpinText, fmt::format("{}/{}", freeSpinTotal - freeSpinCount + 1, freeSpinTotal));
    } else {
        // Only a regular spin uses up the flag, so one set during free spins waits until they are
        // over.
        if (showRoomBonusSymbolAnim) {
            showRoomBonusSymbolAnim = false;
            if (roomSymbolAnim) roomSymbolAnim->SetActive(true);
        }
        if (!result.Lines.empty() || result.TotalWon > 0) {
            if (lineManager)
                lineManager->showLines(&result.Lines, static_cast<float>(WholeCoins(result.TotalWon)),
                                       TotalWinText, false);
            if (ledLightManager) ledLightManager->doWin();
        } else {
            Say(TotalWinText, "BETTER LUCK NEXT TIME!");
            if (ledLightManager) ledLightManager->doStop();
        }
    }
    EventsManager::Instance().Publish(SpinFinished, seatId);
    // Cleared after Publish, so that a listener called by it can still tell that the last free
    // spin has ended.
    ExitingFreeSpin = false;
}

}  // namespace Quimbel
