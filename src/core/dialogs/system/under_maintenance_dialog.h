#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/dialogs/base_dialog.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

// The servers are down for maintenance, maybe with the seconds until they are expected back.
class UnderMaintenanceDialogData : public BaseDialogData {
public:
    static constexpr std::int32_t NoEndTime = -1;

    UnderMaintenanceDialogData(std::optional<std::string> msg, std::int32_t time);

    std::optional<std::string> Message;  // none or empty: the default text
    std::int32_t Time;                   // the countdown counts it down in place
};

// Counts down on real time, whatever the game's time scale, and logs out when it runs out.
class UnderMaintenanceDialog final : public BaseDialog<UnderMaintenanceDialogData> {
public:
    static constexpr const char* SoonText = "We are working on some improvements,\nand will be back soon!";
    static constexpr const char* CountdownText =
        "We are working on some improvements,\nand expect to be up and running in:";

    // Set by the template's builder.
    Ref<Label> TimerText, MessageText;
    Ref<Object> TimerObj;  // hidden when no end time is given

    // The try-again button, and the end of the countdown: logs out to the login screen.
    void OnTryAgain();

    // "HH:MM:SS" of the hours within the day, the minutes and the seconds; whole days are not shown.
    static std::string FormatTime(std::int32_t seconds);

protected:
    void Start() override;

private:
    Routine Countdown();
};

}  // namespace Quimbel
