#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/session_model.h"
#include "platform/services/device/device_data_provider.h"
#include "server/api/api_service.h"
#include "tests/platform/engine/engine_fixture.h"
#include "tests/support/fault_guard.h"
#include "tests/support/scripted_http_client.h"

namespace Quimbel::Testing {

class FixedDevice final : public IDeviceDataProvider {
public:
    std::string GetDeviceID() override { return "device-7"; }
    std::string GetAppVersion() override { return "1.0.0"; }
};

// The gateway client as the container makes it, on an engine with a scripted HTTP client, and a
// signed-in session: customer 42 with the token "tok-1".
class GatewayTest : public EngineTest {
protected:
    using Answer = ScriptedHttpClient::Answer;

    GatewayTest() : http(*engine) {
        Injector& project = engine->ProjectInjector();
        project.BindInstance<EventsManager>(EventsManager::Instance());
        project.BindInstance<HttpClient>(http);
        project.BindInstance<IDeviceDataProvider>(device);
        project.BindSingle<SessionModel>(
            [](Injector& in) { return std::make_shared<SessionModel>(in.Get<EventsManager>()); });
        project.BindSingle<ApiService>();
        // Made before anything is heard: without a canvas it logs an error of its own.
        DialogManager::Instance();
        session = &project.Get<SessionModel>();
        api = &project.Get<ApiService>();
        session->SetCmsId("42");
        session->SessionToken = "tok-1";
        session->SetBalance(12345);
        session->SetLevel(7);
        EventsManager::Instance().Subscribe<AnalyticsVo>(
            NotificationNames::SendAnalytics, [this](const AnalyticsVo& vo) { analytics.push_back(vo); });
    }

    // Answers the oldest waiting request to `path`, and lets the answer arrive.
    void Reply(std::string_view path, Answer answer) {
        http.Reply(path, std::move(answer));
        Frames(2);
    }

    // The results published under `name`, in order.
    template <class T>
    std::shared_ptr<std::vector<Api::BasePayload<T>>> Heard(std::string_view name) {
        auto heard = std::make_shared<std::vector<Api::BasePayload<T>>>();
        EventsManager::Instance().Subscribe<Api::BasePayload<T>>(
            name, [heard](const Api::BasePayload<T>& result) { heard->push_back(result); });
        return heard;
    }

    // The parameter map of the newest request line in the device log, as it was logged.
    static nlohmann::ordered_json LastLoggedParameters() {
        const auto& lines = LogLines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            const auto at = line->find(" with Parameters: ");
            if (at != std::string::npos) return nlohmann::ordered_json::parse(line->substr(at + 18));
        }
        return {};
    }

    ScriptedHttpClient http;
    FixedDevice device;
    SessionModel* session = nullptr;
    ApiService* api = nullptr;
    std::vector<AnalyticsVo> analytics;
};

}  // namespace Quimbel::Testing
