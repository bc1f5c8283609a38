/*
 * Shows the maintenance message and, when an end time is known, a countdown that ends in a logout.
 * Start picks the text and launches the routine, which works on the request's own Time; the
 * try-again handler takes the same way out.
 */
#include "core/dialogs/system/under_maintenance_dialog.h"

#include <fmt/format.h>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"

namespace Quimbel {

UnderMaintenanceDialogData::UnderMaintenanceDialogData(std::optional<std::string> msg, std::int32_t time)
    : BaseDialogData(DialogViewType::UnderMaintenance, Quimbel::Priority::Normal, DialogType::UI),
      Message(std::move(msg)),
      Time(time) {}

std::string UnderMaintenanceDialog::FormatTime(std::int32_t seconds) {
    // 90061 seconds are 25 hours, 1 minute and 1 second, shown as "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void UnderMaintenanceDialog::Start() {
    DialogManager::Instance().DialogDoneLoading();
    UnderMaintenanceDialogData* data = Data();
    if (!data) return;
    std::string text = CountdownText;
    if (data->Time == UnderMaintenanceDialogData::NoEndTime) {
        if (TimerObj) TimerObj->SetActive(false);
        text = SoonText;
    } else {
        StartRoutine(Countdown());
    }
    // A message in the request replaces either default text, with or without a timer.
    if (data->Message && !data->Message->empty()) text = *data->Message;
    if (MessageText) MessageText->SetText(std::move(text));
}

Routine UnderMaintenanceDialog::Countdown() {
    for (;;) {
        // The request is fetched anew after each wait, and a missing one ends the countdown like a
        // Time of 0.
        UnderMaintenanceDialogData* data = Data();
        if (!data || data->Time <= 0) {
            OnTryAgain();
            co_return;
        }
        --data->Time;
        if (TimerText) TimerText->SetText(FormatTime(data->Time));
        co_await RealSeconds{1};
    }
}

void UnderMaintenanceDialog::OnTryAgain() {
    EventsManager::Instance().Publish<std::int32_t>(NotificationNames::LogoutStart, 0);
    Dismiss();
}

}  // namespace Quimbel
