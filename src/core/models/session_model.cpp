/*
 * Stores session values and announces their changes on the events bus. Each publishing setter
 * writes its field before it publishes, so a handler that reads the model back finds the new
 * value. TakeLogin copies a login reply without publishing, and the social getters prefer a live
 * token to the stored one.
 */
#include "core/models/session_model.h"

#include <fmt/format.h>

#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/helpers/log_helper.h"
#include "records/api/account_records.h"

namespace Quimbel {

SessionModel::SessionModel(EventsManager& eventsManager) : _eventsManager(eventsManager) {}

// Overwrites all five fields, so an absent optional in the reply also clears what an earlier login
// left.
void SessionModel::TakeLogin(const Api::LoginResponse& reply) {
    SetCmsId(reply.customer_id);
    CmsSignature = reply.customer_signature;
    IsNewUser = reply.is_new_user;
    SupportToken = reply.support_token;
    CmsInitToken = reply.InitToken;
}

void SessionModel::SetXP(std::int64_t value) {
    _xp = value;
    _eventsManager.Publish<std::int64_t>(EventsNames::ExperienceEvent, value);
}

void SessionModel::SetXPPercentage(float value) {
    _xpPercentage = value;
    _eventsManager.Publish<float>(EventsNames::ExperiencePercentageEvent, value);
}

// The event carries the mute state, not the volume: 0 publishes true, 0.3 publishes false.
void SessionModel::SetMusicVolume(float value) {
    _musicVolume = value;
    _eventsManager.Publish<bool>(EventsNames::MusicMuteStatus, value == 0);
}

void SessionModel::SetEffectsVolume(float value) {
    _effectsVolume = value;
    _eventsManager.Publish<bool>(EventsNames::EffectsMuteStatus, value == 0);
}

void SessionModel::SetUserImageURL(std::optional<std::string> value) {
    _userImageURL = std::move(value);
    // Publishes the member because value has been moved from.
    _eventsManager.Publish(EventsNames::UserImageUrlEvent, _userImageURL);
}

// Shares its event name with SetUserImageURL but sends a UserSprite instead of an optional string,
// so the payload type tells the two apart.
void SessionModel::SetUserImage(UserSprite value) {
    _userImage = std::move(value);
    _eventsManager.Publish(EventsNames::UserImageUrlEvent, _userImage);
}

void SessionModel::SetLuckyCoins(double value) {
    _luckyCoins = value;
    _eventsManager.Publish<double>(EventsNames::LuckyCoinsEvent, value);
}

void SessionModel::SetHourlyBonusCountdown(float value) {
    _hourlyBonusCountdown = value;
    _eventsManager.Publish<float>(EventsNames::HourlyBonusCountdownEvent, value);
}

void SessionModel::SetHourlyBonusIndex(int value) {
    _hourlyBonusIndex = value;
    _eventsManager.Publish<int>(EventsNames::HourlyBonusEvent, value);
}

void SessionModel::SetLevel(std::int64_t value) {
    _level = value;
    _eventsManager.Publish<std::int64_t>(EventsNames::LevelEvent, value);
}

// The old balance must be saved before it is overwritten. Going from 500 to 700 leaves 500 as
// previous; setting 700 again makes both 700.
void SessionModel::SetBalance(double value) {
    _previousBalance = _balance;
    _balance = value;
    LogHelper::Log(fmt::format("Previous Balance: {}", _previousBalance), "SessionModel");
    LogHelper::Log(fmt::format("Balance: {}", _balance), "SessionModel");
    _eventsManager.Publish<double>(EventsNames::BalanceEvent, value);
}

void SessionModel::SetInitialized(bool value) {
    _initialized = value;
    _eventsManager.Publish<bool>(EventsNames::InitalizedEvent, value);
}

std::optional<std::string> SessionModel::FacebookId() const {
    // Calling an empty std::function throws, hence the outer test; the inner one covers an SDK
    // without a token. Either way the stored id answers.
    if (CurrentSocialToken) {
        if (auto token = CurrentSocialToken()) return token->UserId;
    }
    return _facebookId;
}

std::optional<std::string> SessionModel::FacebookToken() const {
    if (CurrentSocialToken) {
        if (auto token = CurrentSocialToken()) return token->Token;
    }
    return _facebookToken;
}

// The static empty set gives the returned reference something lasting to bind to; a local one
// would dangle. A reference to stored parameters follows later changes to them.
const SessionParams& SessionModel::Or(const std::optional<SessionParams>& params) {
    static const SessionParams empty;
    return params ? *params : empty;
}

}  // namespace Quimbel
