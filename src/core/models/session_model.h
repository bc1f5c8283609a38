#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/game_types.h"
#include "core/models/session_params.h"
#include "platform/engine/draw/image.h"

namespace Quimbel {

class EventsManager;
namespace Api {
struct LoginResponse;
}

// The social network's current access token, when its SDK holds one.
struct SocialAccessToken {
    std::string Token;
    std::string UserId;
};

// The loaded picture of the player.
using UserSprite = SpriteRef;

// What the client knows about the signed-in player and the progress of the login flow. One for the
// whole run; logout resets a part of it (ClearRelevantParams).
//
// The setters of displayed values publish their change event at every set, also when the value is
// unchanged; the views rely on it to refresh. Coins are hundredths of a coin.
class SessionModel {
public:
    explicit SessionModel(EventsManager& eventsManager);

    std::int64_t XP() const { return _xp; }
    void SetXP(std::int64_t value);
    float XPPercentage() const { return _xpPercentage; }  // 0 to 1 inside the level
    void SetXPPercentage(float value);
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float value);
    float EffectsVolume() const { return _effectsVolume; }
    void SetEffectsVolume(float value);
    const std::optional<std::string>& UserImageURL() const { return _userImageURL; }
    void SetUserImageURL(std::optional<std::string> value);
    const UserSprite& UserImage() const { return _userImage; }
    void SetUserImage(UserSprite value);
    double LuckyCoins() const { return _luckyCoins; }
    void SetLuckyCoins(double value);
    float HourlyBonusCountdown() const { return _hourlyBonusCountdown; }  // seconds
    void SetHourlyBonusCountdown(float value);
    int HourlyBonusIndex() const { return _hourlyBonusIndex; }
    void SetHourlyBonusIndex(int value);
    std::int64_t Level() const { return _level; }
    void SetLevel(std::int64_t value);
    double Balance() const { return _balance; }
    void SetBalance(double value);
    double PreviousBalance() const { return _previousBalance; }  // before the last SetBalance
    bool Initialized() const { return _initialized; }            // the lobby gate has passed
    void SetInitialized(bool value);

    // Kept in the preferences, read and written at every access.
    bool IsPrivacyApproved() const;
    void SetIsPrivacyApproved(bool value);
    int SpinCounter() const;
    void SetSpinCounter(int value);
    std::string SpinCounterDate() const;
    void SetSpinCounterDate(std::string_view value);
    int LoginDayCounter() const;
    void SetLoginDayCounter(int value);

    // The gateway customer id; the empty text before a login.
    std::string CmsId() const { return _cmsId.value_or(""); }
    void SetCmsId(std::optional<std::string> value) { _cmsId = std::move(value); }
    // The social SDK's current token when it holds one, else the stored value.
    std::optional<std::string> FacebookId() const;
    void SetFacebookId(std::optional<std::string> value) { _facebookId = std::move(value); }
    std::optional<std::string> FacebookToken() const;
    void SetFacebookToken(std::optional<std::string> value) { _facebookToken = std::move(value); }
    // Asks the social SDK for its current token; empty until the social service is there.
    std::function<std::optional<SocialAccessToken>()> CurrentSocialToken;

    // The stored parameters, or an empty set that is not stored.
    const SessionParams& PushNotificationParams() const { return Or(_pushNotificationParams); }
    void SetPushNotificationParams(std::optional<SessionParams> value) {
        _pushNotificationParams = std::move(value);
    }
    const SessionParams& DeepLinkParams() const { return Or(_deepLinkParams); }
    void SetDeepLinkParams(std::optional<SessionParams> value) { _deepLinkParams = std::move(value); }
    const SessionParams& AppsFlyerParams() const { return Or(_appsFlyerParams); }
    void SetAppsFlyerParams(std::optional<SessionParams> value) { _appsFlyerParams = std::move(value); }

    // Facebook, Default, Guest and Apple are kept; any other value (WebGL too) becomes Default.
    void SetCurrentLoginType(LoginType type);
    // The balance in coins as "$#,##0".
    std::string DisplayBalanace() const;
    // The push-notification and then the attribution parameters as one JSON object, in their order.
    std::string LoginParams() const;
    // The logout reset.
    void ClearRelevantParams();
    // Takes who the player is from a gateway login: the customer id and signature, whether the
    // player is new, and the support and init tokens.
    void TakeLogin(const Api::LoginResponse& reply);

    std::optional<std::string> Username;  // on the game server
    int closeShopCounter = 0;
    int ID = 0;  // the game-server user id
    std::optional<std::string> CmsSignature;
    std::optional<std::string> SupportToken;
    std::optional<std::string> CustomerName;
    bool IsNewUser = false;
    bool IsBetsReceived = false;
    bool IsRoomsReceived = false;
    bool ReconnectingSmartfox = false;
    std::optional<std::string> CmsInitToken;
    bool UserKicked = false;
    LoginType CurrentLoginType{};  // 0, no member, until a login path is chosen
    bool ShowSoftUpdate = false;
    bool SoftUpdateShown = false;
    std::optional<std::string> FullName;
    std::optional<std::string> SessionToken;  // the gateway's rolling token
    int AbTestGroup = 0;
    bool ShowMergeOffer = false;
    int NudgesSent = 0;
    std::chrono::system_clock::time_point lastNudgeSent = std::chrono::system_clock::time_point::min();
    std::chrono::system_clock::time_point lastOutOfCoinsCampaign =
        std::chrono::system_clock::time_point::min();
    bool ForceLogin = false;
    bool InitDone = false;  // the login screen has finished its checks
    bool IsPromotionsLoaded = false;
    bool IsMachinesListLoaded = false;
    bool IsLobbyReady = false;
    bool IsLoggedInToSmartfox = false;
    bool IsLoginFlowFinished = false;
    // Since a logout: until the next customer signs in, no screen but the login has anyone to serve.
    bool LoggedOut = false;

private:
    static const SessionParams& Or(const std::optional<SessionParams>& params);

    EventsManager& _eventsManager;
    std::int64_t _xp = 0;
    float _xpPercentage = 0;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    std::optional<std::string> _userImageURL;
    UserSprite _userImage;
    double _luckyCoins = 0;
    float _hourlyBonusCountdown = 0;
    int _hourlyBonusIndex = 0;
    std::int64_t _level = 0;
    double _balance = 0;
    double _previousBalance = 0;
    bool _initialized = false;
    std::optional<std::string> _cmsId;
    std::optional<std::string> _facebookId;
    std::optional<std::string> _facebookToken;
    std::optional<SessionParams> _pushNotificationParams;
    std::optional<SessionParams> _deepLinkParams;
    std::optional<SessionParams> _appsFlyerParams;
};

}  // namespace Quimbel
