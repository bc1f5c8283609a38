#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/project_context_installer.h"
#include "core/bus/events_manager.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/apple/apple_sign_in.h"
#include "platform/services/attribution/attribution_sdk.h"
#include "platform/services/device/device_data_provider.h"
#include "platform/services/push/push_sdk.h"
#include "platform/services/social/recording_social_sdk.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel::Testing {

// The composition root on an engine, with recording outside services in place of the platform's.
// A test sets the services up, then calls Start.
class OutsideTest : public EngineTest {
protected:
    OutsideTest() {
        for (PlayerPrefsKey key :
             {PlayerPrefsKey::AppleId, PlayerPrefsKey::AppleToken, PlayerPrefsKey::LoggedToApple})
            PlayerPrefsHelper::Remove(key);
        Injector& project = engine->ProjectInjector();
        project.BindInstance<ISocialSdk>(social);
        project.BindInstance<IAppleSignIn>(apple);
        project.BindInstance<IAttributionSdk>(attribution);
        project.BindInstance<IPushSdk>(push);
    }

    void Start() {
        ProjectContextInstaller installer(engine->ProjectInjector());
        installer.InstallBindings();
        installer.Initialize();
        session = &Get<SessionModel>();
    }

    template <class T>
    T& Get() {
        return engine->ProjectInjector().Get<T>();
    }
    std::string DeviceId() { return Get<IDeviceDataProvider>().GetDeviceID(); }

    // Keeps every payload published under `name`.
    std::vector<Payload>& Watch(std::string_view name) {
        auto& kept = _watched.emplace_back();
        EventsManager::Instance().Subscribe<Payload>(
            name, [&kept](const Payload& payload) { kept.push_back(payload); });
        return kept;
    }

    RecordingSocialSdk social;
    RecordingAppleSignIn apple;
    RecordingAttributionSdk attribution;
    RecordingPushSdk push;
    SessionModel* session = nullptr;

private:
    std::deque<std::vector<Payload>> _watched;
};

}  // namespace Quimbel::Testing
