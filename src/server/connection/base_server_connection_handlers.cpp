// The handlers that do more than raise their event and publish.
#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/system/kicked_dialog.h"
#include "core/dialogs/tournament_win_dialog_data.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/level_helper.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"
#include "server/connection/base_server_connection.h"
#include "server/connection/connection_status_model.h"

namespace Quimbel {

void BaseServerConnection::onJoinRoom(const JoinRoomResponse& response) {
    Handle(JoinRoomProcessed, response);
}

// The session is filled before the event is raised, so listeners already read the new balance,
// level and bonus data. After a failed login the session keeps its former values, but the event is
// still raised and the lottery data still asked for.
void BaseServerConnection::onLogin(const LoginResponseModel& model) {
    if (model.IsSuccess) {
        _sessionModel.ID = model.ID;
        _sessionModel.SetBalance(model.Balance);
        _sessionModel.Username = model.Name;
        _sessionModel.FullName = model.FullName;
        _sessionModel.SetLevel(model.Level);
        _sessionModel.SetLuckyCoins(model.LuckyCoinsBalance);
        _sessionModel.SetUserImageURL(model.ImageUrlLarge);
        _sessionModel.SetXP(model.XP);
        // The client's own curve replaces the server's level.
        _sessionModel.SetLevel(LevelHelper::GetLevel(model.XP, true));
        // Worked out from the XP, like the level stored just before, so that the level and the
        // progress within it follow the same curve.
        _sessionModel.SetXPPercentage(LevelHelper::GetUserLevelPercentage(model.XP));
        // The server counts one higher than the session does: an index of 1 is stored as 0.
        _sessionModel.SetHourlyBonusIndex(model.HourlyBonusIndex - 1);
        _sessionModel.SetHourlyBonusCountdown(model.HourlyBonusCountdown);
    }
    Handle(LoginProcessed, model);
    if (auto* connection = Instance()) connection->RequestLotteryData();
}

// The amount is the whole wallet and replaces the balance, unlike a bonus payout, which
// onBonusEndUpdated adds to it.
void BaseServerConnection::onMoneyUpdated(const MoneyUpdateResponseModel& model) {
    // A reply without its record says nothing about the balance: it must not empty the wallet.
    if (model.IsSuccess) _sessionModel.SetBalance(static_cast<double>(model.AvailableMoney));
    Handle(MoneyUpdated, model);
}

// The event is raised whether or not the trigger could be parsed, so its listeners have to look at
// ParseSuccess. Bus subscribers get parsed triggers only.
void BaseServerConnection::onTriggerCampaign(const TriggerCampaignResponseModel& model) {
    Handle(SfsTriggerCampaign, model);
    if (model.ParseSuccess) {
        _eventsManager.Publish(NotificationNames::SfsCampaignTrigger, model);
    } else {
        LogHelper::Log("ERROR: Received missing campaign trigger from sfs: " +
                       model.triggerName.value_or(""));
    }
}

void BaseServerConnection::onBonusEndUpdated(const BonusEndResponseModel& model) {
    LogHelper::Log(model.ErrorMessage.value_or(""));
    LogHelper::Log("onBonusEndUpdated: " + std::to_string(model.Amount) +
                   " || CmdType: " + std::to_string(model.CmdType));
    // A payout that came without its record pays nothing and shows nothing.
    if (model.IsSuccess) {
        // The payout is added to the balance before any dialog is shown and before the event at
        // the end, so both find the wallet already paid.
        _sessionModel.SetBalance(_sessionModel.Balance() + static_cast<double>(model.Amount));
        // The balance takes the raw amount, while the dialogs show a hundredth of it with the
        // fraction cut off: 250050 adds 250050 to the balance and is shown as 2500 coins, in the
        // grouping of ComaFormat3.
        const std::string coins = CurrencyHelper::ComaFormat3(static_cast<std::int64_t>(model.Amount / 100));
        // The command type only picks the dialog, since the payout is already booked. Types 7, 10
        // and 11 show none here, 0 and 8 show the tournament win, and any other value, unknown
        // ones included, falls to the general notice.
        switch (model.CmdType) {
            case 7:
            case 10:
            case 11: break;
            case 0:
            case 8:
                DialogManager::Instance().ShowDialog(
                    std::make_shared<TournamentWinDialogData>(coins, model.Index, model.CrownRank));
                break;
            default:
                MakeDialog<GenericDialogData>("CONGRATULATIONS!", "You've received " + coins + " coins!",
                                              "COLLECT")
                    ->Show();
        }
    }
    Handle(BonusEndUpdated, model);
}

// A kick and a lost connection part ways here: the kick waits for the player's choice in its
// dialog, while any other reason starts the automatic reconnect. Both end in the same client log
// line and analytics event.
void BaseServerConnection::onDisconnect(const DisconnectResponse& response) {
    Handle(Disconnected, response);
    const std::string reason = response.ErrorMessage.value_or("");
    if (reason == "kick") {
        // While this flag is set, ConnectionStatusModel::OnConnectionError returns at once, so a
        // later connection error starts no retry behind the dialog.
        _sessionModel.UserKicked = true;
        MakeDialog<KickedDialogData>()->Show();
    } else {
        StatusModel().OnConnectionError();
    }
    SendClientLog({{"message", "Disconnect Impression"}});
    _eventsManager.Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "disconnected from server", reason));
}

// The fields come by value so that their texts can be moved into the parameter map. Without an
// ApiService the line is dropped silently, so logging can't hold up a disconnect.
void BaseServerConnection::SendClientLog(std::vector<std::pair<std::string, std::string>> fields) {
    auto* api = _injector.TryGet<ApiService>();
    if (!api) return;
    ApiService::ParameterMap log;
    for (auto& [key, value] : fields) log.Set(key, std::move(value));
    api->SendLogzIO(log);
}

}  // namespace Quimbel
