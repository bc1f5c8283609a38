/*
 * Shows the maintenance dialog with different times and messages and checks the text, the
 * countdown and the logout it leads to. The countdown lowers the time held in the request once a
 * second on the real clock. At zero it waits one more second, then sends the logout event and
 * closes. A time of -1 means that no end is known: the dialog shows without a timer and waits for
 * the player.
 */
#include "core/dialogs/system/under_maintenance_dialog.h"

#include "platform/engine/time/clock.h"
#include "tests/core/dialogs/system/system_dialog_journey.h"

namespace Quimbel {
namespace {

using MaintenanceJourney = Testing::SystemDialogJourney;
const std::string Dialog = "UnderMaintenanceDialog";

TEST_F(MaintenanceJourney, ShowsTheTimeLeftOrTheTextWithoutOne) {
    struct Case {
        std::int32_t Time;
        std::optional<std::string> Message;
        const char* Timer;  // none: the timer is hidden
        std::string Text;
    };
    const std::string own = "Back at noon with a new machine!";
    for (const Case& each : {
             // The first second is taken off as the dialog comes up, so 90 reads 00:01:29 and 600
             // reads 00:09:59. 90,000 becomes 89,999, which is one day and 00:59:59, and the day
             // is dropped.
             Case{90, std::nullopt, "00:01:29", UnderMaintenanceDialog::CountdownText},
             Case{90'000, std::string(), "00:59:59",
                  UnderMaintenanceDialog::CountdownText},  // days not shown
             Case{-1, std::string(), nullptr, UnderMaintenanceDialog::SoonText},
             Case{-1, own, nullptr, own},
             Case{600, own, "00:09:59", own},
         }) {
        const std::string path =
            Open(MakeDialog<UnderMaintenanceDialogData>(each.Message, each.Time), Dialog);
        SCOPED_TRACE(each.Time);
        EXPECT_EQ(journey->Text(path + "/Panel/Content/Message"), each.Text);
        EXPECT_EQ(journey->Shows(path + "/Panel/Content/Timer"), each.Timer != nullptr);
        if (each.Timer) {
            EXPECT_EQ(journey->Text(path + "/Panel/Content/Timer/Time"), each.Timer);
        }
        DialogManager::Instance().DismissCurretDialog();
        journey->Step();
    }
    // Two seconds are longer than one tick, so a countdown still running for a dismissed dialog
    // would have time to act.
    journey->Wait(2);
    EXPECT_EQ(logouts, 0) << "a dismissed dialog's countdown ends with it";
}

TEST_F(MaintenanceJourney, CountsDownOnRealTimeAndLogsOutOneSecondAfterZero) {
    Time().TimeScale = 0.25f;  // slow motion must not slow the countdown
    auto request = MakeDialog<UnderMaintenanceDialogData>(std::nullopt, 90);
    request->Show();
    const std::string timer = PathOf(Dialog) + "/Panel/Content/Timer/Time";
    // This waits just for the timer to exist, not for the entry to finish, so the first value can
    // be read before the next tick.
    journey->WaitUntil("the dialog", [&] { return journey->Find(timer) != nullptr; });
    EXPECT_EQ(journey->Text(timer), "00:01:29");
    journey->Wait(1);
    EXPECT_EQ(journey->Text(timer), "00:01:28");
    // 90 lost one second on showing and one during the wait.
    EXPECT_EQ(request->Time, 88) << "the countdown runs in the request itself";

    journey->WaitUntil(
        "zero", [&] { return journey->Text(timer) == "00:00:00"; }, 100);
    // Measured on the real clock as well: at a quarter of normal speed, scaled time would show
    // about 0.25 for the same second.
    const double zero = Time().RealTime();
    journey->WaitUntil(
        "the logout", [&] { return logouts > 0; }, 3);
    EXPECT_NEAR(Time().RealTime() - zero, 1.0, 0.05);
    journey->Step();
    EXPECT_FALSE(journey->Find(PathOf(Dialog)));
    // Time for a repeated logout to show itself; the count must stay at 1.
    journey->Wait(2);
    EXPECT_EQ(logouts, 1);
}

TEST_F(MaintenanceJourney, NoTimeLeftOrTryAgainLogsOutAtOnce) {
    // Zero and -5 count as time already over, so no dialog remains after a few frames. Not every
    // negative number means "unknown": -1, used further down, keeps the dialog open.
    for (const std::int32_t time : {0, -5}) {
        MakeDialog<UnderMaintenanceDialogData>(std::nullopt, time)->Show();
        journey->Step(3);
        EXPECT_FALSE(DialogManager::Instance().IsShowingDialog()) << time;
    }
    EXPECT_EQ(logouts, 2);

    const std::string path = Open(MakeDialog<UnderMaintenanceDialogData>(std::nullopt, -1), Dialog);
    journey->Tap(path + "/Panel/TryAgain");
    journey->Step();
    EXPECT_EQ(logouts, 3);
    EXPECT_FALSE(journey->Find(path));
}

}  // namespace
}  // namespace Quimbel
