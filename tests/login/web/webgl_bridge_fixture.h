#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "core/bus/events_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "login/services/deep_link_service.h"
#include "login/web/webgl_message_listener.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/deeplink/deep_link_sdk.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/fault_guard.h"
#include "tests/support/scripted_http_client.h"

namespace Quimbel::Testing {

// The game with the hosting page's calls at hand and a gateway that records what it is sent. The login
// screen's start is played once: it readies the deep-link service.
class WebBridgeJourney : public JourneyTest {
protected:
    WebBridgeJourney() : JourneyTest(Journey::Options{.Start = false}) { Begin(); }
    // The game goes first: its requests still hold the HTTP client.
    ~WebBridgeJourney() override { journey.reset(); }

    // A fresh game for each case of a table.
    void Restart() {
        journey.reset();
        journey = std::make_unique<Journey>(Journey::Options{.Start = false});
        Begin();
    }
    // Whether a line written since the last start holds the text.
    bool LoggedHere(const std::string& part) const {
        const auto& lines = LogLines();
        for (std::size_t i = _firstLine; i < lines.size(); ++i) {
            if (lines[i].find(part) != std::string::npos) return true;
        }
        return false;
    }

    Injector& Project() { return journey->App().Project(); }
    SessionModel& Session() { return Project().Get<SessionModel>(); }
    ScreensAndDialogsModel& Screens() { return Project().Get<ScreensAndDialogsModel>(); }
    Services::DeepLinkService& DeepLinks() { return Project().Get<Services::DeepLinkService>(); }
    WebGLMessageListener& Page() { return WebGLMessageListener::Instance(); }

    // The lobby gate opening for a customer.
    void SignIn(const std::string& cmsId) {
        Session().SetCmsId(cmsId);
        Session().SetInitialized(true);
        journey->Step(2);
    }

    // The customer and code of every smart-link collection sent so far.
    std::vector<std::pair<std::string, std::string>> Collected() const {
        std::vector<std::pair<std::string, std::string>> sent;
        for (const auto& each : http->Requests()) {
            if (each.Value("request") != "collectSmartBonusLink") continue;
            sent.emplace_back(each.Value("cid").value_or("?"), each.Value("bonusCode").value_or("?"));
        }
        return sent;
    }

    std::unique_ptr<ScriptedHttpClient> http;
    // Where a link that opens the game arrives.
    RecordingDeepLinkSdk links;

private:
    void Begin() {
        http = std::make_unique<ScriptedHttpClient>(journey->GetEngine());
        Project().BindInstance<HttpClient>(*http);
        Project().BindInstance<IDeepLinkSdk>(links);
        journey->App().Start();
        journey->Step(2);
        DeepLinks().Initialize();
        _firstLine = LogLines().size();
    }

    std::size_t _firstLine = 0;
};

}  // namespace Quimbel::Testing
