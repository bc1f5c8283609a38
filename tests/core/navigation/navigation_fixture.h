#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "core/bus/events_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/engine.h"
#include "platform/net/bundles/content_bundles.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel::Testing {

// A journey over the navigation, with the models at hand and scenes that a test registers itself.
class NavigationJourney : public JourneyTest {
protected:
    // A fresh game for each case of a table.
    void Restart() {
        journey.reset();
        journey = std::make_unique<Journey>();
    }
    Injector& Project() { return journey->App().Project(); }
    ScreensAndDialogsModel& Screens() { return Project().Get<ScreensAndDialogsModel>(); }
    SessionModel& Session() { return Project().Get<SessionModel>(); }
    ContentBundles& Bundles() { return Project().Get<ContentBundles>(); }
    Scenes& GetScenes() { return journey->GetEngine().GetScenes(); }
    void AddScene(
        const std::string& name, Builder builder = [](Object&) {}) {
        GetScenes().Register(name, std::move(builder));
    }
    // Every payload published under the name from now on, in its text form.
    std::shared_ptr<std::vector<std::string>> Listen(std::string_view name) {
        auto heard = std::make_shared<std::vector<std::string>>();
        EventsManager::Instance().Subscribe<Payload>(
            name, [heard](const Payload& p) { heard->push_back(p.ToString()); });
        return heard;
    }
};

}  // namespace Quimbel::Testing
