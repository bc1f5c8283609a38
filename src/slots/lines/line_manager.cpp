/*
 * Shows a win as an endless timed cycle over the reel cells, a text label and the scene's line
 * drawing. A new win stops the running routine, replaces the shared lines, total and index, and
 * starts the routine again. Each stage first clears what the one before it lit, then lights cells
 * through the symbols and raises the event for the drawn lines. The cycle has no end of its own:
 * it runs until its routines are stopped.
 */
#include "slots/lines/line_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/number_format.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/reel_symbols.h"

namespace Quimbel {

void LineManager::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    machineInfo = injector.TryGet<MachineInfoData>();
    _machineAudio = injector.TryGet<MachineAudioData>();
}

void LineManager::Awake() {
    for (const Ref<Object>& line : lines)
        if (line) line->SetActive(false);
}

std::vector<glm::vec3> LineManager::PointsOf(const SpinLineResultModel& line) const {
    // Falls back to 3 rows without machine data, and to at least 1 so that the divisions below are
    // valid.
    const std::int32_t rows = std::max(1, machineInfo ? machineInfo->ReelDisplaySize : 3);
    std::vector<glm::vec3> points;
    for (std::int32_t p : line.SymbolIndexes) {
        // Positions count down one reel after another: with 3 rows, position 7 is reel 2, row 1,
        // and gives the point (2, 2, 1).
        const std::int32_t reel = p / rows, row = p % rows;
        points.emplace_back(static_cast<float>(reel), static_cast<float>(row + 1), 1.0f);
    }
    return points;
}

std::string LineManager::Description(const SpinLineResultModel& line) {
    const double coins = WholeCoins(line.WinAmount);
    switch (line.LineType) {
        case 0:
            return fmt::format("LINE NUMBER: {} WON: {}", line.LineNumber,
                               NumberFormat::Format(coins, "$#,##0"));
        case 1: return "FREE SPIN WON!";
        case 2: return fmt::format("SCATTER WON:  {}!", NumberFormat::Format(coins, "$#,##0"));
        case 3: return "BONUS LEVEL FOUND!";
        case 4: return "ROOM BONUS FOUND!";
        case 5: return fmt::format("JACKPOT WON!  {} ", NumberFormat::Format(coins, "$#,##0"));
        // An unknown line type has no text, and the cycle then leaves the label as it was.
        default: return {};
    }
}

void LineManager::showLines(const std::vector<SpinLineResultModel>* winning, float total, Ref<Label> text,
                            bool freeSpin) {
    // The old routine must end first, or two cycles would advance the same index and write to the
    // same label.
    StopAllRoutines();
    activeLines = winning ? *winning : std::vector<SpinLineResultModel>{};
    totalWon = total;
    isFreeSpin = freeSpin;
    // A null label keeps the one from the call before.
    if (text) lineDescriptionTextField = text;
    lineIndex = 0;
    StartRoutine(Step());
}

void LineManager::stop() {
    StopAllRoutines();
    ++_run;
    activeLines.clear();
    // Forgetting the played clips lets the next win sound them again.
    playedSounds.clear();
    hideAll();
}

void LineManager::hideAll() {
    for (const Ref<Object>& line : lines)
        if (line) line->SetActive(false);
    // An empty list of points goes to the cells, and an empty list of lines to the scene, to clear
    // both.
    ShowOnCells({});
    LinesShown.Raise({});
}

void LineManager::ShowOnCells(const std::vector<glm::vec3>& points) {
    // The pointer is good only during the call, as callers pass local or temporary lists.
    for (const Ref<reelSymbols>& cell : symbols)
        if (cell) cell->ShowLineAninmation(&points);
}

void LineManager::showAllActive() {
    std::vector<glm::vec3> points;
    for (const SpinLineResultModel& line : activeLines) {
        const auto more = PointsOf(line);
        // A cell shared by two lines is listed twice; nothing here removes duplicates.
        points.insert(points.end(), more.begin(), more.end());
    }
    ShowOnCells(points);
    LinesShown.Raise(activeLines);
}

void LineManager::WriteTotal() {
    if (!lineDescriptionTextField) return;
    lineDescriptionTextField->SetText(NumberFormat::Format(totalWon, isFreeSpin ? "$#,##0" : "$#,##0 WON!"));
}

ClipRef LineManager::getLineSound(const SpinLineResultModel& line) const {
    if (!_machineAudio) return nullptr;
    if (machineInfo && machineInfo->IsWaysMachine) {
        for (const std::int32_t position : line.SymbolIndexes) {
            // Here a grid position indexes the line's symbols directly, so one outside that list
            // is passed over.
            if (position < 0 || position >= static_cast<std::int32_t>(line.Symbols.size())) continue;
            if (ClipRef clip =
                    _machineAudio->GetSymbolSoundByName(line.Symbols[static_cast<std::size_t>(position)]))
                return clip;
        }
        return nullptr;
    }
    // A streak of 3 over 5 symbols looks at the first three. A negative streak looks at none, and
    // one longer than the list stops at its end.
    const std::size_t count = std::min<std::size_t>(std::max(0, line.Streak), line.Symbols.size());
    for (std::size_t i = 0; i < count; ++i)
        if (ClipRef clip = _machineAudio->GetSymbolSoundByName(line.Symbols[i])) return clip;
    return nullptr;
}

void LineManager::PlaySound(const ClipRef& clip) {
    EventsManager::Instance().Publish("SoundManager/PlayAudio",
                                      AudioRequestPayload(1, clip, AudioType::SoundFX, false, false, true));
}

Routine LineManager::Step() {
    hideAll();
    // Without a label the routine ends with everything hidden, and no cycle starts.
    if (!lineDescriptionTextField) co_return;
    NumberAnimator* counter = lineDescriptionTextField->Get<NumberAnimator>();
    if (isFreeSpin)
        WriteTotal();
    else if (counter)
        counter->AnimateTo(0, totalWon, true, 1, "$#,##0 WON!", 0);
    if (activeLines.size() == 1) {
        if (ClipRef clip = getLineSound(activeLines.front())) PlaySound(clip);
    }
    showAllActive();
    co_await Seconds{static_cast<float>(showAllAtStartLength)};
    // The counter sits on the same label as the descriptions, so the count is stopped before the
    // cycle writes there.
    if (counter) counter->Stop();
    while (true) {
        hideAll();
        // Three lines make four stages: indexes 0, 1 and 2, then the total, which sets the index
        // back to 0. With no lines each stage is the total.
        if (lineIndex >= static_cast<std::int32_t>(activeLines.size())) {
            lineIndex = 0;
            WriteTotal();
            showAllActive();
        } else {
            const SpinLineResultModel& line = activeLines[lineIndex];
            if (std::string text = Description(line); !text.empty()) lineDescriptionTextField->SetText(text);
            if (ClipRef clip = getLineSound(line);
                clip && std::ranges::find(playedSounds, clip) == playedSounds.end()) {
                playedSounds.push_back(clip);
                SymbolAudio = clip;
                PlaySound(clip);
            }
            ShowOnCells(PointsOf(line));
            LinesShown.Raise({line});
            ++lineIndex;
        }
        co_await Seconds{static_cast<float>(cycleTime)};
    }
}

}  // namespace Quimbel
