#pragma once

#include <memory>
#include <string>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_data.h"
#include "core/dialogs/dialog_manager.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel::Testing {

// A journey that shows one system dialog at a time and counts what its buttons ask for: click
// sounds and logouts.
class SystemDialogJourney : public JourneyTest {
protected:
    SystemDialogJourney() {
        auto& bus = EventsManager::Instance();
        bus.Subscribe<bool>("SoundManager/PlayGenericClick", [this](bool) { ++clicks; });
        bus.Subscribe<int>(NotificationNames::LogoutStart, [this](int) { ++logouts; });
    }

    static std::string PathOf(const std::string& templateName) {
        return std::string(DialogRoot) + "/" + templateName;
    }

    // Queues the request and waits until its dialog has come in and can be tapped.
    std::string Open(const std::shared_ptr<BaseDialogData>& request, const std::string& templateName) {
        request->Show();
        const std::string path = PathOf(templateName);
        journey->WaitFor(path + "/Panel");
        journey->Wait(0.7f);
        return path;
    }

    bool Showing(const std::string& path) const {
        return DialogManager::Instance().IsShowingDialog() && journey->Find(path);
    }

    int clicks = 0;
    int logouts = 0;
};

}  // namespace Quimbel::Testing
