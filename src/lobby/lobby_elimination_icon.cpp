/*
 * Turns a contest record into what the icon shows. Level 0 counts down to the next contest, level
 * 1 shows both badges and later hides the spin badge, and other levels show only the live badge.
 * Routines outlast the SetState call that started them, so timerRunning keeps a second countdown
 * from starting and _states tells a delayed hide that a newer record has come.
 */
#include "lobby/lobby_elimination_icon.h"

#include <fmt/format.h>

#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Whole days are dropped: 90061 seconds reads 01:01:01.
std::string Clock(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

}  // namespace

// A countdown that runs stays in sight when the same waiting state comes again.
void LobbyElminiationMachineIcon::SetState(const GameServer::Models::ContestStateResponseModel& record) {
    const std::uint64_t state = ++_states;
    Show(SpinNowIcon, false);
    Show(LiveNowIcon, false);
    Show(Counter ? Ref<Object>(&Counter->GetObject()) : Ref<Object>(),
         timerRunning && record.CurrentLevel == 0);
    Show(StartsInLabel, timerRunning && record.CurrentLevel == 0);
    if (record.CurrentLevel == 0) {
        // A running countdown reads this field at its next tick, so a new time needs no new
        // routine.
        timetostart = record.TimeToNextContest;
        if (!timerRunning) StartRoutine(CountDown());
    } else if (record.CurrentLevel == 1) {
        Show(SpinNowIcon, true);
        Show(LiveNowIcon, true);
        StartRoutine(removeSpinNow(record.LevelEndTime, state));
    } else {
        Show(LiveNowIcon, true);
    }
}

Routine LobbyElminiationMachineIcon::CountDown() {
    timerRunning = true;
    if (Counter) Counter->GetObject().SetActive(true);
    Show(StartsInLabel, true);
    while (true) {
        if (timetostart <= 0) {
            Show(SpinNowIcon, true);
            Show(LiveNowIcon, true);
            if (Counter) Counter->GetObject().SetActive(false);
            Show(StartsInLabel, false);
            timerRunning = false;
            co_return;
        }
        // Counting before showing makes a start of 5 read 00:00:04 at once; the badges follow five
        // seconds after the start.
        --timetostart;
        if (Counter) Counter->SetText(Clock(timetostart));
        co_await Seconds{1};
    }
}

Routine LobbyElminiationMachineIcon::removeSpinNow(std::int64_t seconds, std::uint64_t state) {
    co_await Seconds{static_cast<float>(seconds)};
    // A SetState call during the wait has raised _states, and the newer record then decides about
    // the badge.
    if (state == _states) Show(SpinNowIcon, false);
}

}  // namespace Quimbel
