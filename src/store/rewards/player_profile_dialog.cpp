/*
 * Fills a player's card from two independent answers, the game server's profile and the gem club
 * data, and reports it loaded once both are in. Awake subscribes to both and Start sends the
 * requests; each handler sets its own flag and checks the other's, so the order of arrival does
 * not matter. For a player who is not VIP the gem club half counts as done from the start. A timer
 * ends the wait if an answer is missing, using session data in place of an absent profile.
 */
#include "store/rewards/player_profile_dialog.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/campaigns/campaigns_manager.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/offers/special_offer_dialog_data.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/level_helper.h"
#include "core/helpers/log_helper.h"
#include "core/helpers/number_format.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"
#include "server/connection/base_server_connection.h"

namespace Quimbel {
namespace {

void Track(std::string_view name) {
    EventsManager::Instance().Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent), std::string(name), ""));
}

void Click() {
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
}

// Amounts arrive in hundredths, so 1234500 shows as $12,345.
std::string Dollars(std::int64_t hundredths) {
    return NumberFormat::Format(WholeCoins(hundredths), "$#,##0");
}

void Show(const Ref<Label>& label, std::string text) {
    // A template may leave out any label; its text is then dropped.
    if (label) label->SetText(std::move(text));
}

Routine AfterWaiting(float seconds, Ref<PlayerProfileDialog> dialog, std::function<void()> then) {
    co_await RealSeconds{seconds};
    // The callback passed in captures a bare this, so this test is what keeps it from running on a
    // dialog that has gone.
    if (dialog) then();
}

}  // namespace

void PlayerProfileDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    // What comes through TryGet may be null and is tested at each use; the event bus comes through
    // Get and is used without a test.
    _sessionModel = injector.TryGet<SessionModel>();
    _eventsManager = &injector.Get<EventsManager>();
    _connection = injector.TryGet<BaseServerConnection>();
    _promotionsModel = injector.TryGet<PromotionsModel>();
}

void PlayerProfileDialog::Awake() {
    BaseDialog::Awake();
    // Both subscriptions are made here so that the listeners exist before Start sends the requests
    // they answer.
    subscribeToEvent<GameServer::Models::UserProfileResponseModel>(
        [this](const GameServer::Models::UserProfileResponseModel& profile) { OnUserData(profile); });
    subscribeToEvent<Api::GemClubVo>([this](const Api::GemClubVo& data) { handleGemClubData(data); });
}

void PlayerProfileDialog::Start() {
    Track(AnalyticsConsts::ShowPlayerProfile);
    // Stays disabled until the campaign callback in handleGemClubData enables it.
    if (VipOfferButton) VipOfferButton->SetInteractable(false);
    if (_screensAndDialogsModel && _screensAndDialogsModel->IsInMachine) StopSpin(false);
    const PlayerProfileDialogData* data = Data();
    if (data && data->UserImage && DynamicImage) DynamicImage->Picture = data->UserImage;
    if (_connection) _connection->RequestPlayerProfile(data ? data->UserName : "");
    const bool vip =
        _promotionsModel && _promotionsModel->LoyaltyParams && _promotionsModel->LoyaltyParams->IsVip;
    if (vip) {
        _eventsManager->Publish<int>(NotificationNames::GemClubDataRequest, 0);
    } else {
        // No gem club request goes out on this path. Were the flag left false, OnUserData could
        // not report the card as loaded and the player would wait for the timeout.
        gotGemClub = true;
    }
    // Started on every path and not cancelled; if the card has been reported by then,
    // ProfileTimedOut returns at once.
    StartRoutine(AfterWaiting(ProfileWaitSeconds, *this, [this] { ProfileTimedOut(); }));
}

void PlayerProfileDialog::handleGemClubData(const Api::GemClubVo& data) {
    gotGemClub = true;
    // The event's own list only decides whether there is something to offer. The campaigns
    // initialised are those in the promotions model, the same list OnClickVIPOffer walks.
    if (data.Campaigns && !data.Campaigns->empty() && _promotionsModel && _promotionsModel->GemClubData &&
        _promotionsModel->GemClubData->Campaigns) {
        // The callback may come after the card has gone: it holds only a weak handle.
        Ref<Button> button = VipOfferButton;
        CampaignsManager::Instance().InitializeCampaigns(
            *_promotionsModel->GemClubData->Campaigns, [button](const Api::CampaignData&) {
                if (button) button->SetInteractable(true);
                LogHelper::Log("Initialize GemClub Campaigns Done!");
            });
    } else if (VipOfferButton) {
        VipOfferButton->SetInteractable(false);
    }
    // Whichever answer comes second does the reporting; OnUserData holds the mirror of this test.
    if (gotSfsData) ReportLoaded();
}

void PlayerProfileDialog::OnUserData(const GameServer::Models::UserProfileResponseModel& profile) {
    // A profile that arrives after the timeout still lands here and overwrites the session's
    // values and the dashes; ReportLoaded then does nothing.
    Show(CurrentBalance, Dollars(profile.Balance));
    Show(HighestBalance, Dollars(profile.HighestBalance));
    Show(HighestWin, Dollars(profile.HighestWin));
    ShowSession();
    gotSfsData = true;
    ShowName(profile.UserName.value_or(""));
    if (gotGemClub) ReportLoaded();
}

// The level, experience and VIP tier, which the session and loyalty data already hold.
void PlayerProfileDialog::ShowSession() {
    if (_sessionModel) {
        Show(CurrentLevel, LevelHelper::ShortenUserLevelNumber(_sessionModel->Level()));
        if (xpbar) xpbar->Value = _sessionModel->XPPercentage();
    }
    // No spin count is read here, so the label is blanked and does not keep the template's text.
    Show(TotalSpins, "");
    const int tier = VipLevel();
    if (tier < 0) return;
    const auto level = static_cast<std::size_t>(tier);
    // Each list is checked on its own, so they may differ in length: with seven frames and five
    // medals, tier 5 changes the frame and leaves the medal alone.
    if (UserFrame && level < userpicFrames.size()) UserFrame->Picture = userpicFrames[level];
    if (VipMedal && level < medals.size()) VipMedal->Picture = medals[level];
    if (level < medalNames.size()) Show(MedalText, medalNames[level]);
}

void PlayerProfileDialog::ShowName(const std::string& profileName) {
    // The session's customer name wins only for an Apple login and only when it is not empty;
    // otherwise the given name is used, and Guest if that is empty too.
    if (_sessionModel && _sessionModel->CustomerName && !_sessionModel->CustomerName->empty() &&
        _sessionModel->CurrentLoginType == LoginType::Apple) {
        return Show(UserName, *_sessionModel->CustomerName);
    }
    Show(UserName, profileName.empty() ? "Guest" : profileName);
}

// A tier outside the seven the card knows, or none, is -1: the card keeps its own medal and frame and
// names no tier, rather than a wrong one.
int PlayerProfileDialog::VipLevel() const {
    if (!_promotionsModel || !_promotionsModel->LoyaltyParams) return -1;
    const int level = _promotionsModel->LoyaltyParams->VipLevel;
    return level >= 0 && level <= 6 ? level : -1;
}

void PlayerProfileDialog::ReportLoaded() {
    // Both answers and the timer can lead here; the flag lets only the first of them through.
    if (_reported) return;
    _reported = true;
    DialogManager::Instance().DialogDoneLoading();
}

// A game server that never answers must not hold the player behind the loading indicator: the card
// shows what the session knows.
void PlayerProfileDialog::ProfileTimedOut() {
    if (_reported) return;
    LogHelper::Log("The player profile did not arrive; showing the session's data.");
    // If only the gem club data is missing, the labels already hold the server's values and must
    // not be overwritten. Without a profile, the balance comes from the session and the two
    // records show a dash.
    if (!gotSfsData) {
        if (_sessionModel) Show(CurrentBalance, Dollars(static_cast<std::int64_t>(_sessionModel->Balance())));
        Show(HighestBalance, "-");
        Show(HighestWin, "-");
        ShowSession();
        ShowName(Data() ? Data()->UserName : "");
    }
    ReportLoaded();
}

void PlayerProfileDialog::OnClickVIPOffer() {
    Track(AnalyticsConsts::PlayerProfileVIP);
    Click();
    if (_promotionsModel && _promotionsModel->GemClubData && _promotionsModel->GemClubData->Campaigns) {
        for (const Api::CampaignData& campaign : *_promotionsModel->GemClubData->Campaigns) {
            // Campaigns without a trigger, or with another one, are passed over.
            if (!campaign.Trigger || campaign.Trigger->Name != Api::CampaignTrigger::gemClub) continue;
            switch (campaign.Type) {
                case Api::CampaignType::Triple:
                    MakeDialog<SpecialOfferTripleDialogData>(campaign)->Show();
                    // The breaks leave the switch and not the loop, so each gem club campaign of a
                    // handled type opens its own dialog.
                    break;
                case Api::CampaignType::Blitz:
                    MakeDialog<SpecialOfferBlitzDialogData>(campaign)->Show();
                    break;
                case Api::CampaignType::OnePackageOffer:
                    MakeDialog<SpecialOfferBaseDialogData>(campaign, DialogViewType::SpecialOfferSingle, true)
                        ->Show();
                    break;
                default:
                    LogHelper::Log("ERROR: Special offer type unrecognized: " + EnumName(campaign.Type) +
                                   " in campaign: " + campaign.Name.value_or(""));
            }
        }
    }
    // Reached whether or not a campaign matched, and after the new dialogs have been shown.
    Dismiss();
}

void PlayerProfileDialog::OnClickPlusBalance() {
    Track(AnalyticsConsts::PlayerProfileSHOP);
    Click();
    MakeDialog<CoinStoreDialogData>()->Show();
    Dismiss();
}

}  // namespace Quimbel
