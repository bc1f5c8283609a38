/*
 * Checks the session model, which holds the player's state and announces changes on a bus. The
 * fixture gives each test its own bus, model and storage folder, and Listen turns publishes into
 * texts that can be compared in order. The tests cover the events of the setters, what a logout
 * clears and keeps, and the spin counter's way through storage. The rest checks values that are
 * worked out from several sources: the login type, the login parameters and the social token.
 */
#include "core/models/session_model.h"

#include <gtest/gtest.h>

#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/helpers/level_helper.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/storage/key_value_store.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

// The order of the members matters: the model is built on the bus, so the bus has to be declared
// before it and is destroyed after it. All members exist before the constructor's body runs, so
// storage is pointed at the folder after the model has been built.
class SessionModelTest : public ::testing::Test {
protected:
    SessionModelTest() { Storage::SetFolder(_folder.Path()); }
    // The body runs before the members are destroyed, so storage lets go of the folder while
    // _folder still exists.
    ~SessionModelTest() override {
        ResetAppLocals();
        Storage::SetFolder({});
    }

    // Every publish of these names, as "name=type:value".
    void Listen(std::initializer_list<std::string_view> names) {
        // Each handler keeps a view of the name, not a copy, so the characters must outlive the
        // subscription. The handlers also write to _heard through this, which works because the
        // bus is a member of the same fixture.
        for (const std::string_view name : names) {
            _bus.Subscribe(name, [this, name](const Payload& payload) {
                // A payload without a value is heard as "none:", with nothing after the colon.
                _heard.push_back(std::string(name) + "=" + payload.TypeName() + ":" + payload.ToString());
            });
        }
    }

    Testing::ScratchFolder _folder;
    EventsManager _bus;
    SessionModel _session{_bus};
    std::vector<std::string> _heard;
};

TEST_F(SessionModelTest, EverySetOfADisplayedValuePublishesItsEventAlsoWhenUnchanged) {
    struct Case {
        std::function<void(SessionModel&)> Set;
        std::string Heard;
    };
    // The text includes the payload's type, so a setter that publishes an int where a long is
    // expected fails. The volume setters publish a mute status and not the volume: 0 gives True
    // and 0.5 gives False.
    const std::vector<Case> cases = {
        {[](SessionModel& s) { s.SetBalance(250); }, "UserDataManager/Balance=double:250"},
        {[](SessionModel& s) { s.SetLevel(7); }, "UserDataManager/Level=long:7"},
        {[](SessionModel& s) { s.SetXP(300); }, "UserDataManager/Experience=long:300"},
        {[](SessionModel& s) { s.SetXPPercentage(0.25f); },
         "UserDataManager/ExperiencePercentage=float:0.25"},
        {[](SessionModel& s) { s.SetLuckyCoins(3); }, "UserDataManager/LuckyCoins=double:3"},
        {[](SessionModel& s) { s.SetHourlyBonusCountdown(120); },
         "UserDataManager/HourlyBonusCountdownevent=float:120"},
        {[](SessionModel& s) { s.SetHourlyBonusIndex(4); }, "UserDataManager/HourlyBonus=int:4"},
        {[](SessionModel& s) { s.SetMusicVolume(0); }, "MusicMuteStatus=bool:True"},
        {[](SessionModel& s) { s.SetMusicVolume(0.5f); }, "MusicMuteStatus=bool:False"},
        {[](SessionModel& s) { s.SetEffectsVolume(0); }, "EffectsMuteStatus=bool:True"},
        {[](SessionModel& s) { s.SetUserImageURL("https://pictures.lumora.invalid/7.png"); },
         "UserDataManager/UserImageUrl=std::string:https://pictures.lumora.invalid/7.png"},
        {[](SessionModel& s) { s.SetUserImageURL(std::nullopt); }, "UserDataManager/UserImageUrl=none:"},
        {[](SessionModel& s) { s.SetInitialized(true); }, "InitEvent=bool:True"},
    };
    Listen({EventsNames::BalanceEvent, EventsNames::LevelEvent, EventsNames::ExperienceEvent,
            EventsNames::ExperiencePercentageEvent, EventsNames::LuckyCoinsEvent,
            EventsNames::HourlyBonusCountdownEvent, EventsNames::HourlyBonusEvent,
            EventsNames::MusicMuteStatus, EventsNames::EffectsMuteStatus, EventsNames::UserImageUrlEvent,
            EventsNames::InitalizedEvent});
    for (const Case& row : cases) {
        // Cleared for each row, since some rows share an event, such as the two for the music
        // volume.
        _heard.clear();
        row.Set(_session);
        // The second call sets the value that is already there. A setter that skips equal values
        // would leave one entry instead of two.
        row.Set(_session);
        EXPECT_EQ(_heard, (std::vector{row.Heard, row.Heard}));
    }
    // The first row set 250 twice, so the previous balance is 250 as well.
    EXPECT_EQ(_session.PreviousBalance(), 250);
}

TEST_F(SessionModelTest, LogoutClearsThePlayerAndPublishesOnlyThePictureAndTheHourlyBonus) {
    _session.SetBalance(900);
    _session.SetLevel(12);
    _session.SetCmsId("77");
    _session.CmsSignature = "signature";
    _session.SessionToken = "token";
    _session.SetFacebookToken("social");
    _session.SetInitialized(true);
    _session.IsLoggedInToSmartfox = _session.IsLoginFlowFinished = true;
    _session.SetSpinCounter(9);
    _session.SetSpinCounterDate("12/29/2025");
    _session.SetIsPrivacyApproved(true);
    // Caches level 3 for the local player. Without a reset at logout the percentage at the end
    // would be (300 - 280) / 320 = 0.0625 instead of 0.
    LevelHelper::GetLevel(300, true);
    // Listening starts after the set-up, so _heard holds just what the logout publishes.
    Listen({EventsNames::BalanceEvent, EventsNames::LevelEvent, EventsNames::UserImageUrlEvent,
            EventsNames::HourlyBonusCountdownEvent, EventsNames::HourlyBonusEvent,
            EventsNames::InitalizedEvent});

    _session.ClearRelevantParams();

    // Balance, level and the initialized flag are listened to as well, so their absence is part of
    // the check: the first two fall to 0 without telling the bus.
    EXPECT_EQ(_heard, (std::vector<std::string>{"UserDataManager/UserImageUrl=none:",
                                                "UserDataManager/HourlyBonusCountdownevent=float:0",
                                                "UserDataManager/HourlyBonus=int:0"}));
    EXPECT_EQ(std::tuple(_session.Balance(), _session.PreviousBalance(), _session.Level()),
              std::tuple(0.0, 0.0, 0));
    // The cleared values are empty in different ways: the id is an empty string, while the
    // signature and the Facebook token hold no value at all.
    EXPECT_EQ(_session.CmsId(), "");
    EXPECT_EQ(_session.CmsSignature, std::nullopt);
    EXPECT_EQ(_session.FacebookToken(), std::nullopt);
    EXPECT_EQ(_session.Username, "");
    EXPECT_FALSE(_session.IsLoggedInToSmartfox || _session.IsLoginFlowFinished);
    EXPECT_EQ(std::tuple(_session.SpinCounter(), _session.SpinCounterDate()), std::tuple(0, ""));
    EXPECT_EQ(LevelHelper::GetUserLevelPercentage(300), 0);
    // Kept: the logout command deals with these itself, or they outlive the session.
    EXPECT_EQ(_session.SessionToken, "token");
    EXPECT_TRUE(_session.Initialized());
    EXPECT_TRUE(_session.IsPrivacyApproved());
}

TEST_F(SessionModelTest, TheSpinCounterOutlivesARestart) {
    _session.SetSpinCounter(5);
    ResetAppLocals();
    // A second model is built after the reset, so the 5 has to come from storage and not from the
    // fixture's model.
    EXPECT_EQ(SessionModel(_bus).SpinCounter(), 5);
}

TEST_F(SessionModelTest, NormalisesTheLoginType) {
    // WebGL and the raw value 0 both become Default, while Guest and Apple are kept. The cast
    // makes the 0 without naming an enumerator.
    for (const auto& [given, stored] :
         {std::pair{LoginType::WebGL, LoginType::Default}, std::pair{LoginType::Guest, LoginType::Guest},
          std::pair{LoginType::Apple, LoginType::Apple},
          std::pair{static_cast<LoginType>(0), LoginType::Default}}) {
        _session.SetCurrentLoginType(given);
        EXPECT_EQ(_session.CurrentLoginType, stored) << static_cast<int>(given);
    }
}

TEST_F(SessionModelTest, LoginParamsJoinThePushAndAttributionParametersInOrder) {
    // Without parameters the result is still a valid JSON object, not an empty text.
    EXPECT_EQ(_session.LoginParams(), "{}");
    // The push parameters go in first. The attribution then overwrites the value of "shared", but
    // the key keeps its place, which gives z, shared, b. The deep link's parameters are set too
    // and must not appear.
    _session.SetPushNotificationParams(SessionParams{{"z", std::int64_t{1}}, {"shared", "push"}});
    _session.SetAppsFlyerParams(SessionParams{{"b", "x"}, {"shared", "attribution"}});
    _session.SetDeepLinkParams(SessionParams{{"rwrd", "code"}});
    EXPECT_EQ(_session.LoginParams(), R"({"z":1,"shared":"attribution","b":"x"})");
}

TEST_F(SessionModelTest, TheSocialTokenComesFromTheSdkWhileItHoldsOne) {
    _session.SetFacebookId("stored-id");
    std::optional<SocialAccessToken> current;
    // The lambda captures current by reference, so the assignment below changes what the model
    // sees without a new callback.
    _session.CurrentSocialToken = [&] { return current; };
    // The SDK holds no token yet, so the stored id is the fallback.
    EXPECT_EQ(_session.FacebookId(), "stored-id");
    current = SocialAccessToken{"live-token", "live-id"};
    EXPECT_EQ(std::pair(_session.FacebookId(), _session.FacebookToken()),
              std::pair(std::optional<std::string>("live-id"), std::optional<std::string>("live-token")));
}

}  // namespace
}  // namespace Quimbel
