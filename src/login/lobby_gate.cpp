/*
 * Sends out what has to follow a gateway login, then collects the arrivals until the lobby can be
 * shown. LoginCompleteCommand turns to the game server and also requests the machine list and the
 * promotions. ValidateBeforeLobbyCommand runs with the name of a source as its payload, notes that
 * source in the session and tests whether the lobby may open. The two do not call each other; the
 * shared SessionModel carries the state from one run to the next.
 */
#include "login/lobby_gate.h"

#include <fmt/format.h>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/config/game_types.h"
#include "core/helpers/log_helper.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"
#include "server/connection/connection_status_model.h"
#include "server/connection/smart_fox_service.h"

namespace Quimbel {

LoginCompleteCommand::LoginCompleteCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _smartfoxService(&injector.Get<SmartFoxService>()),
      _apiService(&injector.Get<ApiService>()),
      _connectionStatusModel(&injector.Get<ConnectionStatusModel>()) {}

void LoginCompleteCommand::Execute(std::string_view, const Payload&) {
    // Read once, so the log line and the branch below cannot disagree.
    const bool connected = _smartfoxService->IsConnected();
    LogHelper::Log(fmt::format("LoginCompleteCommand.Execute() _smartfoxService.IsConnected {}",
                               connected ? "True" : "False"));
    SessionModel& session = *_sessionModel;
    if (connected) {
        _smartfoxService->Login(session.CmsId(), session.CmsSignature.value_or(""), session.ForceLogin);
    } else {
        // The connection that comes of this completes the login again.
        session.ReconnectingSmartfox = true;
        // ReconnectingSmartfox is raised before this call, so anything the call sets off already
        // sees a reconnection under way.
        _connectionStatusModel->OnConnectionError();
    }
    // Both requests go out on either branch, so the web data can arrive while the connection is
    // still being made.
    _apiService->GetMachinesList();
    _apiService->GetPromotions({.CustomerId = session.CmsId(),
                                .OperationSystem = std::string(AppConfig::OperationSystem),
                                .Trigger = "login"});
}

ValidateBeforeLobbyCommand::ValidateBeforeLobbyCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()), _eventsManager(&injector.Get<EventsManager>()) {}

void ValidateBeforeLobbyCommand::Execute(std::string_view, const Payload& payload) {
    // A payload of another type is no error: it is read as empty text, and As is reached only
    // after Is has confirmed a string.
    const std::string source = payload.Is<std::string>() ? payload.As<std::string>() : std::string();
    SessionModel& session = *_sessionModel;
    if (source == ApiService::LobbyReady) {
        session.IsLobbyReady = true;
        Report(AnalyticsConsts::PromotionsLoaded, source);
    }
    if (source == ApiService::MachinesList) {
        session.IsMachinesListLoaded = true;
        Report(AnalyticsConsts::PromotionsLoaded, source);
    }
    if (source == SmartFoxService::Smartfox) {
        session.IsLoggedInToSmartfox = true;
        Report(AnalyticsConsts::SfsLogin, source);
        LogHelper::Log("SFS login event: " + source);
    }
    if (source == ApiService::WebLogin) {
        session.IsPromotionsLoaded = true;
        Report(AnalyticsConsts::WebLogin, "");
    }
    LogHelper::Log(fmt::format(
        "ValidateBeforeLobbyCommand.Execute(): EventSource: {} machines: {} lobby: {} "
        "smartfox: {}",
        source, session.IsMachinesListLoaded, session.IsLobbyReady, session.IsLoggedInToSmartfox));
    // IsPromotionsLoaded takes no part in the test, so late promotions do not hold the lobby back.
    // With the machine list and the lobby content in, a run still returns here; the run that
    // brings the game-server login makes the third flag true and goes on.
    if (!(session.IsMachinesListLoaded && session.IsLobbyReady && session.IsLoggedInToSmartfox)) return;
    // Set before the screen change is published, so listeners to that event find the session
    // initialized.
    session.SetInitialized(true);
    Report(AnalyticsConsts::ShowLobby, source);
    _eventsManager->Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
}

void ValidateBeforeLobbyCommand::Report(std::string_view trigger, std::string_view value) {
    _eventsManager->Publish(NotificationNames::SendAnalytics,
                            AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                        std::string(trigger), std::string(value)));
}

}  // namespace Quimbel
