/*
 * Redeems smart links, signs the player up for e-mail campaigns and joins a Facebook account to
 * the current one. A smart link goes through Send, so the reply rules run before OnSmartLink picks
 * a dialog and sends an impression to the client log; a button press on a claimed, expired or
 * invalid notice comes back later through SendClick. The subscription and the merge call the
 * request runner directly. A merge that stands renews the game-server login and moves to the login
 * screen.
 */
#include "core/analytics/analytics_consts.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/system/support_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "server/api/api_service.h"
#include "server/api/smart_link_dialog_data.h"

// Smart links, the e-mail subscription and the account merge: the replies that lead to dialogs.
namespace Quimbel {

void ApiService::CollectSmartLink(std::string customerId, std::string bonusCode) {
    LogHelper::Log("CollectSmartLink: " + bonusCode + " " + customerId);
    // The callback may capture a bare this because Send runs it inside its own Weak wrapper, after
    // ApplyReplyRules has handled the reply.
    Send<Api::CollectSmartLinkResponse>(Post("request", {{"request", "collectSmartBonusLink"},
                                                         {"cid", std::move(customerId)},
                                                         {"bonusCode", std::move(bonusCode)},
                                                         {"app_name", AppConfig::AppClientName},
                                                         {"os", AppConfig::OperationSystem},
                                                         {"_token", Token()}}),
                                        AnalyticsConsts::ErrorApiCollectSmartBonusLink,
                                        [this](const auto& result) { OnSmartLink(result); });
}

void ApiService::OnSmartLink(const Api::BasePayload<Api::CollectSmartLinkResponse>& result) {
    LogHelper::Log("CollectSmartLinkResponse");
    // Only a reply that the gateway accepted, and that rolled the token, shows anything.
    if (!result.Accepted() || !result.Content->Token || result.Content->Token->empty()) return;
    const Api::CollectSmartLinkResponse& reply = *result.Content;
    ParameterMap impression;
    // A bonus model wins over the claimed, expired and invalid flags, which are looked at only
    // when it is missing.
    if (reply.BonusModel) {
        impression = {{"message", "BI Event - Impression"}, {"entity_type", "bonus_recieve"}};
        MakeDialog<SmartLinkDialogData>(*reply.BonusModel)->Show();
    } else {
        QueueLinkNotice(reply, impression);
    }
    SendLogzIO(impression);
}

void ApiService::QueueLinkNotice(const Api::CollectSmartLinkResponse& reply, ParameterMap& impression) {
    // The click can come after this function has returned, so both strings are captured by value.
    // For example, click("bonus_expired", "ok") later logs entity_type bonus_expired with item ok.
    const auto click = [this](std::string entity, std::string item) {
        return Weak(*this, [this, entity, item] { SendClick(entity, item); });
    };
    // The flags are tried in order and the first one set wins: a reply marked both claimed and
    // expired shows only the claimed notice.
    if (reply.Claimed) {
        impression = {{"message", "BI Event - Impression"}, {"entity_type", "bonus_claimed"}};
        MakeDialog<GenericDialogData>(
            "Bonus Claimed",
            "Looks like you already claimed this bonus.\nWe promise more bonuses are on the way!", "OK",
            click("bonus_claimed", "ok"))
            ->Show();
    } else if (reply.Expired) {
        // A reply without ExpiredDate still gets the notice, with nothing after "expired on".
        impression = {{"message", "BI Event - Impression"}, {"entity_type", "bonus_expired"}};
        MakeDialog<GenericDialogData>("Bonus Expired",
                                      "Sorry... this bonus expired on " + reply.ExpiredDate.value_or("") +
                                          "\nMore Bonuses are on the way!",
                                      "OK", click("bonus_expired", "ok"))
            ->Show();
    } else if (reply.Inavlid) {
        impression = {{"message", "BI Event - Impression"}, {"entity_type", "bonus_invalid"}};
        MakeDialog<SupportDialogData>(
            "Oops!", "Looks like something went wrong...Please try again or contact our support.", "SUPPORT",
            click("bonus_invalid", "support"))
            ->Show();
    }
}

// The braced map is a temporary, so this takes the rvalue overload of SendLogzIO, which passes it
// on to the one that adds the identity in place.
void ApiService::SendClick(std::string entityType, std::string item) {
    SendLogzIO(
        {{"message", "BI Event - Click"}, {"entity_type", std::move(entityType)}, {"item", std::move(item)}});
}

void ApiService::SubscribeEmail(std::string campId, std::string email, std::string name) {
    BlankServerRequest request = Post("request", {{"request", "subscribeEmailCampaign"},
                                                  {"cid", CmsId()},
                                                  {"campaignId", std::move(campId)},
                                                  {"email", std::move(email)},
                                                  {"name", std::move(name)},
                                                  {"_token", Token()}});
    // The reply is only noted: it leaves the token alone and reports nothing.
    Networking::RequestHandler::Instance().Request<Api::EmailSubscriptionResponse>(
        request, [](const auto&) { LogHelper::Log("SUBSCRIBE RESPONSE"); });
}

// Goes to its own endpoint, so the form has no request field naming the operation. Send is
// bypassed, so ApplyReplyRules does not run on this reply and OnMerge alone decides what follows.
void ApiService::MergeAccounts(std::string fbId, std::string deviceId, int provider) {
    BlankServerRequest request = Post("assignProvider", {{"device_id", std::move(deviceId)},
                                                         {"provider", std::int32_t{provider}},
                                                         {"provider_id", std::move(fbId)},
                                                         {"_token", Token()}});
    Networking::RequestHandler::Instance().Request<Api::MergeAccountsResponse>(
        request,
        Weak(*this, [this](const Api::BasePayload<Api::MergeAccountsResponse>& result) { OnMerge(result); }));
}

void ApiService::OnMerge(const Api::BasePayload<Api::MergeAccountsResponse>& result) {
    DialogManager& dialogs = DialogManager::Instance();
    // A merge stands only when the gateway accepted it and says it was made.
    if (!result.Accepted() || !result.Content->Status) {
        // The dismissal acts on the current dialog, so it has to come before the failure notice is
        // raised. Preference, login type and game-server session stay as they were.
        dialogs.DismissCurretDialog();
        MakeDialog<GenericDialogData>("Login Failed", "Login to facebook failed.", "Close")->Show();
        return;
    }
    PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToFacebook, true);
    if (_sessionModel) _sessionModel->SetCurrentLoginType(LoginType::Facebook);
    // Both hooks may be unset, and calling an empty std::function throws, hence the tests. Logout
    // is called first so that the new login is not requested on top of the old session.
    if (LogoutFromGameServer) LogoutFromGameServer();
    if (LoginToGameServer && _sessionModel)
        LoginToGameServer(_sessionModel->CmsId(), _sessionModel->CmsSignature.value_or(""),
                          _sessionModel->ForceLogin);
    dialogs.DismissCurretDialog();
    _eventsManager->Publish(NotificationNames::GoToScreen, eScreenType::Login);
}

}  // namespace Quimbel
