// The session's login and logout side: login type, login parameters, the persisted counters and the
// logout reset.

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/helpers/currency_helper.h"
#include "core/helpers/level_helper.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"

namespace Quimbel {

// Reads as not approved until a value has been stored.
bool SessionModel::IsPrivacyApproved() const {
    return PlayerPrefsHelper::Get(PlayerPrefsKey::PrivacyApproved, false);
}

void SessionModel::SetIsPrivacyApproved(bool value) {
    PlayerPrefsHelper::Set(PlayerPrefsKey::PrivacyApproved, value);
}

int SessionModel::SpinCounter() const {
    return PlayerPrefsHelper::Get(PlayerPrefsKey::SpinCounter, 0);
}

// Goes straight to the preferences; the model keeps no copy that could fall out of step.
void SessionModel::SetSpinCounter(int value) {
    PlayerPrefsHelper::Set(PlayerPrefsKey::SpinCounter, value);
}

std::string SessionModel::SpinCounterDate() const {
    return PlayerPrefsHelper::Get(PlayerPrefsKey::SpinCounterDate, "");
}

void SessionModel::SetSpinCounterDate(std::string_view value) {
    PlayerPrefsHelper::Set(PlayerPrefsKey::SpinCounterDate, value);
}

int SessionModel::LoginDayCounter() const {
    return PlayerPrefsHelper::Get(PlayerPrefsKey::LoginDayCounter, 0);
}

void SessionModel::SetLoginDayCounter(int value) {
    PlayerPrefsHelper::Set(PlayerPrefsKey::LoginDayCounter, value);
}

// Selects by listing the kept values, so a new login type becomes Default until it gets a case
// here.
void SessionModel::SetCurrentLoginType(LoginType type) {
    switch (type) {
        case LoginType::Facebook:
        case LoginType::Default:
        case LoginType::Guest:
        case LoginType::Apple: CurrentLoginType = type; break;
        default: CurrentLoginType = LoginType::Default; break;
    }
}

// A balance of 123456 is 1234.56 coins and rounds to 1235. The sign is added outside the
// formatter; -40 rounds to negative zero, which is not below 0, so it gets no minus.
std::string SessionModel::DisplayBalanace() const {
    const double coins = std::round(_balance / 100);
    const std::string digits = CurrencyHelper::ComaFormat3(std::fabs(coins));
    return coins < 0 ? "-" + digits : digits;
}

// A key that both sets hold keeps its first place and takes the attribution value.
std::string SessionModel::LoginParams() const {
    // ordered_json keeps insertion order, where the plain json type sorts its keys. Starting from
    // an explicit object makes two empty sets give "{}" rather than "null".
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const SessionParams* source : {&PushNotificationParams(), &AppsFlyerParams()}) {
        for (const auto& entry : *source) {
            // The visitor assigns the held alternative itself, so the JSON value takes its type
            // from what the parameter holds.
            std::visit([&](const auto& held) { params[entry.first] = held; }, entry.second);
        }
    }
    return params.dump();
}

void SessionModel::ClearRelevantParams() {
    // Without this, a next player with 50 xp would get level 2 from a cache still holding the
    // threshold 280.
    LevelHelper::ResetValues();

    IsLoggedInToSmartfox = false;
    IsPromotionsLoaded = false;
    // These fields are written directly, so no change events go out for experience, level or
    // balance.
    _xpPercentage = 0;
    _xp = 0;
    _luckyCoins = 0;
    IsRoomsReceived = false;
    IsNewUser = false;
    IsBetsReceived = false;
    _balance = 0;
    _previousBalance = 0;
    _level = 0;
    _facebookId.reset();
    _facebookToken.reset();
    _cmsId.reset();
    CmsSignature.reset();
    SupportToken.reset();

    // The setters publish, so views hear of these three resets. A handler that runs during them
    // finds identity and balance cleared, but InitDone and IsLobbyReady still unchanged.
    SetUserImageURL(std::nullopt);
    SetHourlyBonusCountdown(0);
    SetHourlyBonusIndex(0);

    Username = "";
    // The counters live in the preferences, so this reset outlasts the run. The privacy approval
    // stored beside them is kept, as are the volumes and the login type.
    SetSpinCounter(0);
    SetLoginDayCounter(0);
    SetSpinCounterDate("");

    InitDone = false;
    IsLoginFlowFinished = false;
    IsMachinesListLoaded = false;
    IsLobbyReady = false;
    FullName = "";
}

}  // namespace Quimbel
