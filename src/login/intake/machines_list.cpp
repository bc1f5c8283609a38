/*
 * Filters and sorts the gateway's machine list for the current player and stores it in the
 * promotions model. While the login flow is still running, a stored list is also announced to the
 * check that precedes the lobby. A failed or empty reply leaves the model alone and goes to
 * GiveUpUnlessLoaded, which may send the player back to login. The _gaveUp flag limits that to one
 * time until a good list or a logout resets it.
 */
#include <fmt/format.h>
#include <algorithm>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/helpers/log_helper.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "login/intake/intake_commands.h"
#include "platform/engine/inject/injector.h"
#include "records/api/promotions_records.h"
#include "server/api/api_service.h"
#include "server/connection/connection_status_model.h"

namespace Quimbel {
namespace {

using Api::LobbyMachine;
using Api::UserIdFilterType;

// Unknown is a group of its own, so that an id without digits matches neither the even nor the odd
// filter.
enum class Group { Even, Odd, Unknown };

// Only the last decimal digit of the customer id counts.
Group GroupOf(const std::string& customerId) {
    // Searches from the end and skips other characters: "A127-B" yields 7, which is odd.
    const auto digit =
        std::find_if(customerId.rbegin(), customerId.rend(), [](char c) { return c >= '0' && c <= '9'; });
    if (digit == customerId.rend()) return Group::Unknown;
    return (*digit - '0') % 2 == 0 ? Group::Even : Group::Odd;
}

bool Visible(const LobbyMachine& machine, Group group) {
    if (machine.Status != Api::MachineStatus::Active || machine.IsTest) return false;
    switch (machine.UserFilterType) {
        case UserIdFilterType::All: return true;
        case UserIdFilterType::Even: return group == Group::Even;
        case UserIdFilterType::Odd: return group == Group::Odd;
        // A filter value not listed above hides the machine instead of showing it to everyone.
        default: return false;
    }
}

}  // namespace

// A fixed list, not a range: 404, for example, is not a failure here, and such a reply is then
// judged by whether it has content.
bool IsFailureCode(long long code) {
    return code == 400 || code == 401 || code == 403 || code == 500 || code == 600;
}

MachinesListResponseCommand::MachinesListResponseCommand(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()),
      _promotionsModel(&injector.Get<PromotionsModel>()),
      _sessionModel(&injector.Get<SessionModel>()),
      _connectionStatusModel(&injector.Get<ConnectionStatusModel>()) {
    // The handler holds its own share of the flag and not the command itself, so it stays valid
    // even if the command is destroyed first.
    _eventsManager->Subscribe<Payload>(NotificationNames::LogoutStart,
                                       [gaveUp = _gaveUp](const Payload&) { *gaveUp = false; });
}

void MachinesListResponseCommand::Execute(std::string_view, const Payload& payload) {
    LogHelper::Log("MachinesListResponseCommand.Execute()");
    const auto result = payload.As<Api::BasePayload<Api::MachineListResponse>>();
    if (IsFailureCode(result.ResponseCode)) {
        // The report carries the server's message, or the code as text when there is none.
        _eventsManager->Publish(NotificationNames::SendAnalytics,
                                AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                            std::string(AnalyticsConsts::ErrorGetMachinesList),
                                            result.Message.value_or(std::to_string(result.ResponseCode))));
        return GiveUpUnlessLoaded();
    }
    if (!result.Content || !result.Content->LobbyMachinesList) return GiveUpUnlessLoaded();
    const Group group = GroupOf(_sessionModel->CmsId());
    if (group == Group::Unknown)
        LogHelper::Log(
            "MachinesListResponseCommand: the customer id has no digit; only machines for all show");
    std::vector<LobbyMachine> kept;
    for (const LobbyMachine& machine : *result.Content->LobbyMachinesList) {
        // A null entry of the reply is read as a machine with nothing filled.
        if (!machine.Name && !machine.ServerName) {
            LogHelper::Log("MachinesListResponseCommand: skipped an empty machine entry");
            continue;
        }
        if (Visible(machine, group)) kept.push_back(machine);
    }
    // A stable sort keeps the server's order among equal values: orders 2, 1, 2 become 1, then the
    // first 2, then the second.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const LobbyMachine& a, const LobbyMachine& b) { return a.Order < b.Order; });
    // The new list replaces the old one even if filtering left nothing; an empty result still
    // counts as an answer and does not send the player back.
    _promotionsModel->LobbyMachinesList = std::move(kept);
    *_gaveUp = false;
    // After the login flow a new list only refreshes the model, with nothing announced.
    if (!_sessionModel->IsLoginFlowFinished)
        _eventsManager->Publish<std::string>(NotificationNames::ValidateBeforeLobby,
                                             std::string(ApiService::MachinesList));
}

// Without a list the gate never opens; a login that has never had one starts again, once.
void MachinesListResponseCommand::GiveUpUnlessLoaded() {
    // A failed refresh does not disturb a player whose list has already loaded.
    if (_sessionModel->IsMachinesListLoaded || *_gaveUp) return;
    *_gaveUp = true;
    _connectionStatusModel->KickToLogin();
}

}  // namespace Quimbel
