/*
 * Holds the texts under which parts of the program find each other on the bus. EventsManager
 * compares names character by character, and a publish under a name with no subscriber and no
 * command does nothing and reports nothing, so a mistyped literal fails silently; using these
 * members avoids that. The member name is often not the text in another case, so look the text up
 * here before searching logs or peers for it. Changing a text breaks whoever uses the old one as a
 * literal.
 */
#pragma once

#include <string_view>

namespace Quimbel {

// The names of commands and notifications on the bus. The texts are exact and case-sensitive, the
// misspelled ones too: peers and older code publish them so.
struct NotificationNames {
    static constexpr std::string_view AppInit = "APP_INIT";
    static constexpr std::string_view PrivacyApproved = "PRIVACY_APPROVED";
    static constexpr std::string_view ValidateBeforeLogin = "VALIDATE_BEFORE_LOGIN";
    static constexpr std::string_view GuestLoginStart = "GUEST_LOGIN_START";
    static constexpr std::string_view WebGLLoginRequest = "WEBGL_LOGIN_REQUEST";
    static constexpr std::string_view WebGLLoginResponse = "WEBGL_LOGIN_RESPONSE";
    static constexpr std::string_view FacebookLoginStart = "FACEBOOK_LOGIN_START";
    static constexpr std::string_view FacebookLoginResponse = "FACEBOOK_LOGIN_RESPONSE";
    static constexpr std::string_view AppleLoginRequest = "APPLE_LOGIN_REQUEST";
    // The text has "REPONSE", while the request above and the Facebook response are spelled in
    // full, so it cannot be worked out from its neighbours.
    static constexpr std::string_view AppleLoginResponse = "APPLE_LOGIN_REPONSE";
    static constexpr std::string_view LoginResponse = "LOGIN_RESPONSE";
    static constexpr std::string_view LoginComplete = "LOGIN_COMPLETE";
    // Ends in "REPOSNSE", as MachinesListResponse does; StoreResponse has the regular ending.
    static constexpr std::string_view PromotionsResponse = "PROMOTIONS_REPOSNSE";
    // A bus name only. The analytics event of the same member name carries the platform prefix in
    // its text.
    static constexpr std::string_view PromotionsLoaded = "PROMOTIONS_LOADED";
    static constexpr std::string_view MachinesListResponse = "MACHINES_LIST_REPOSNSE";
    static constexpr std::string_view StoreResponse = "STORE_RESPONSE";
    static constexpr std::string_view ValidateBeforeLobby = "VALIDATE_BEFORE_LOBBY";
    static constexpr std::string_view SettingsToggle = "SETTINGS_TOGGLE";
    static constexpr std::string_view GoBack = "GO_BACK";
    static constexpr std::string_view GoToScreen = "GO_TO_SCREEN";
    static constexpr std::string_view LogoutStart = "LOGOUT_START";
    // Published with an AnalyticsVo. The text ends in "_EVENT", which the member name leaves out.
    static constexpr std::string_view SendAnalytics = "SEND_ANALYTICS_EVENT";
    // Published with an AppsFlyerVo, so a subscriber should take that type and not AnalyticsVo.
    static constexpr std::string_view SendAppsFlyerEvent = "SEND_APPSFLYER_EVENT";
    static constexpr std::string_view DailyWheelCollected = "DAILY_WHEEL_COLLECTED";
    static constexpr std::string_view StopSpin = "STOP_SPIN";
    static constexpr std::string_view ContinueAutoSpin = "CONTINUE_AUTO_SPIN";
    static constexpr std::string_view NoDialogQueuedOrShowing = "NO_DIALOG_QUEUED_OR_SHOWING";
    static constexpr std::string_view SpecialOfferBonusCollectRequest = "SPECIAL_OFFER_BONUS_COLLECT_REQUEST";
    static constexpr std::string_view SpecialOfferBonusCollectSuccess = "SPECIAL_OFFER_BONUS_COLLECT_SUCCESS";
    static constexpr std::string_view SendPublicMessage = "SEND_PUBLIC_MESSAGE";
    static constexpr std::string_view WebGLPurchaseFireSpinResponse = "WEBGL_PURCHASE_FIRE_SPIN_RESPONSE";
    static constexpr std::string_view WebGLPurchaseFireSpinRequest = "WEBGL_PURCHASE_FIRE_SPIN_REQUEST";
    static constexpr std::string_view WebGLPurchaseCoinResponse = "WEBGL_PURCHASE_COIN_RESPONSE";
    // Ends in "REQEST", whereas WebGLPurchaseFireSpinRequest above ends in "REQUEST". The WebGL
    // requests do not share one spelling, so each has to be checked by itself.
    static constexpr std::string_view WebGLPurchaseCoinRequest = "WEBGL_PURCHASE_COIN_REQEST";
    static constexpr std::string_view LotteryDataUpdated = "LOTTERY_DATA_UPDATED";
    // The lobby is only in the member name; the text is plain "LOTTERY_INIT".
    static constexpr std::string_view LotteryInitInLobby = "LOTTERY_INIT";
    // The one lottery name whose text lacks "LOTTERY_", so a search or filter by that prefix
    // misses it.
    static constexpr std::string_view LotteryTicketWon = "TICKET_WON";
    static constexpr std::string_view LotteryOver = "LOTTERY_OVER";
    // Separate from StoreResponse: a subscriber to one does not hear the other.
    static constexpr std::string_view StoreDataReceived = "STORE_DATA_RECEIVED";
    static constexpr std::string_view WebGLSharePostRequest = "WEBGL_SHARE_POST_REQEST";
    // The text ends in "REQEST" although the member name speaks of no request.
    static constexpr std::string_view WebGLReady = "WEBGL_READY_REQEST";
    static constexpr std::string_view WebGLBuySpecialOfferResponse = "WEBGL_BUY_SPECIAL_OFFER_RESPONSE";
    static constexpr std::string_view WebGLBuySpecialOfferRequest = "WEBGL_BUY_SPECIAL_OFFER_REQEST";
    static constexpr std::string_view CollectCampaignBonusRequest = "COLLECT_CAMPAIGN_BONUS_REQUEST";
    static constexpr std::string_view CollectCampaignBonusResponse = "COLLECT_CAMPAIGN_BONUS_RESPONSE";
    static constexpr std::string_view CollectPersonalOfferRequest = "COLLECT_PERSONAL_OFFER_REQUEST";
    static constexpr std::string_view CollectPersonalOfferResponse = "COLLECT_PERSONAL_OFFER_RESPONSE";
    static constexpr std::string_view VerifyPaymentAndroid = "VERIFY_PAYMENT_ANDROID";
    static constexpr std::string_view VerifyPaymentApple = "VERIFY_PAYMENT_APPLE";
    // The two data names begin with "GET_", while the two bonus game names below begin with
    // "COLLECT_".
    static constexpr std::string_view GemClubDataRequest = "GET_GEM_CLUB_DATA_REQUEST";
    static constexpr std::string_view GemClubDataResponse = "GET_GEM_CLUB_DATA_RESPONSE";
    static constexpr std::string_view CollectGemClubBonusGameRequest = "COLLECT_GEM_CLUB_BONUS_GAME_REQUEST";
    static constexpr std::string_view CollectGemClubBonusGameResponse =
        "COLLECT_GEM_CLUB_BONUS_GAME_RESPONSE";
    static constexpr std::string_view WhatsHotRequest = "GET_WHATS_HOT_REQUEST";
    static constexpr std::string_view WhatsHotResponse = "GET_WHATS_HOT_RESPONSE";
    // Pairs with LobbyPromotionsResponse, as the texts show: both begin with
    // "GET_LOBBY_PROMOBOX_", though the member names differ.
    static constexpr std::string_view PromoBoxRequest = "GET_LOBBY_PROMOBOX_REQUEST";
    static constexpr std::string_view LobbyPromotionsResponse = "GET_LOBBY_PROMOBOX_RESPONSE";
    // The member name says collect but the text says "GET_SMART_LINK", for the response too.
    static constexpr std::string_view SmartLinkCollectRequest = "GET_SMART_LINK_REQUEST";
    static constexpr std::string_view SmartLinkCollectResponse = "GET_SMART_LINK_RESPONSE";
    // Here the verb differs: load in the member name, "START_MACHINE" in the text.
    static constexpr std::string_view LoadMachine = "START_MACHINE";
    static constexpr std::string_view LobbyReady = "LOBBY_READY";
    static constexpr std::string_view FacebookReady = "FACEBOOK_READY";
    // The text has no "GET_", unlike the request names above.
    static constexpr std::string_view GetRudeState = "RUDE_STATE";
    static constexpr std::string_view SFSConnectionLost = "SFS_CONNECTION_LOST";
    static constexpr std::string_view ServerConnectionSelected = "SERVER_CONNECTION_SELECTED";
    static constexpr std::string_view SendNudge = "SEND_NUDGE";
    static constexpr std::string_view ContestUpdate = "CONTEST_UPDATE";
    // The text has "CAMPAING", while CollectCampaignBonusRequest and its response have "CAMPAIGN",
    // so one search does not find all three.
    static constexpr std::string_view SfsCampaignTrigger = "SFS_CAMPAING_TRIGGER";
};

}  // namespace Quimbel
