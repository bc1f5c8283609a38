/*
 * Follows a social login from FacebookService through the sandbox's sheet to the answer on the
 * bus, and takes the resulting token on to the sandbox's gateway. WithSandbox owns the sandbox,
 * and the journey's platform options hand its token issuer to the social network. The fixture
 * gathers the published answers in one list, which Choose and the test read. Accepting comes after
 * the other choices, because a signed-in player gets no further sheet.
 */
#include "app/sandbox_sign_in.h"

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "login/services/facebook_service.h"
#include "platform/desktop/content_folder.h"
#include "platform/net/http/http_client.h"
#include "platform/services/social/sandbox_social_sdk.h"
#include "sandbox/sandbox.h"
#include "tests/journeys/journey_test.h"
#include "tests/test_support.h"

// The sandbox's social sign-in: a sheet over the game whose choices answer the login, and whose
// accepted token the sandbox's gateway takes.
namespace Quimbel {
namespace {

const std::string Sheet = "DontDestroyOnLoad/SandboxSheet";

// Made before the journey, whose composition root takes its tokens.
struct WithSandbox {
    WithSandbox() {
        sandbox =
            std::make_unique<Sandbox::Sandbox>(Sandbox::Options{.SaveFolder = folder.Path(), .Seed = 7});
        sandbox->Open(ContentFolder() / "sandbox");
    }
    // Declared before the sandbox and so destroyed after it: the folder outlasts the sandbox that
    // saves into it.
    Testing::ScratchFolder folder;
    std::unique_ptr<Sandbox::Sandbox> sandbox;
};

// The order of the bases matters. WithSandbox is built first, so the sandbox exists when
// Options(*sandbox) is evaluated for JourneyTest, and it is destroyed last, so the reference held
// by the token callback stays valid for as long as the journey lives.
class SandboxSignIn : private WithSandbox, public Testing::JourneyTest {
protected:
    SandboxSignIn() : JourneyTest(Options(*sandbox)) {}

    // Static because it runs before JourneyTest and the fixture's own members are built; it may
    // use nothing but its argument.
    static Journey::Options Options(Sandbox::Sandbox& sandbox) {
        Journey::Options options;
        options.Platform = [&sandbox](Injector& project) {
            UseSandboxSocialNetwork(project, [&sandbox](const std::string& provider, const std::string& id,
                                                        const std::string& name) {
                return sandbox.IssueSocialToken(provider, id, name);
            });
        };
        return options;
    }

    // Starts a login, waits for the sheet to settle and taps one of its buttons.
    const Payload& Choose(const std::string& button) {
        journey->App().Project().Get<Services::FacebookService>().Login();
        journey->WaitFor(Sheet + "/Sheet/" + button);
        journey->Wait(0.6f);
        EXPECT_EQ(journey->Text(Sheet + "/Sheet/Stamp"), "SANDBOX");
        journey->Tap(Sheet + "/Sheet/" + button);
        journey->Step();
        EXPECT_FALSE(journey->Find(Sheet)) << "the sheet goes with the choice";
        if (answers.empty()) throw JourneyError("The sheet's " + button + " answered nothing");
        // This refers into answers, so another answer or a clear can invalidate it. The test
        // copies the result out at once through auto.
        return answers.back();
    }

    // The sandbox's gateway's answer to a social login with this id and token.
    long GatewayLogin(const std::string& id, const std::string& token) {
        const auto http = sandbox->MakeHttpClient();
        const auto transfer = http->Send(
            {.Url =
                 std::string(AppConfig::ApiBaseUrl) + "login?" +
                 EncodeForm(
                     {{"login_type", "facebook"}, {"id", id}, {"token", token}, {"app_version", "1.0.0"}})});
        // At most ten polls, so that a transfer that never finishes cannot hang the test.
        for (int i = 0; i < 10 && !transfer->IsDone(); ++i) http->Poll();
        return transfer->Response.Status;
    }

    std::vector<Payload> answers;
    // Being a member initializer, this subscribes after the journey is built and before the test
    // body runs. It stands after answers, which its callback fills.
    Guid watching = EventsManager::Instance().Subscribe<Payload>(
        NotificationNames::FacebookLoginResponse,
        [this](const Payload& answer) { answers.push_back(answer); });
};

TEST_F(SandboxSignIn, TheSheetsThreeChoicesAnswerTheLoginAndAnAcceptedTokenSignsIn) {
    const auto cancelled = Choose("Cancel").Ref<SocialLoginResult>();
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_FALSE(cancelled.Token || cancelled.Error);

    const auto failed = Choose("Error").Ref<SocialLoginResult>();
    EXPECT_EQ(failed.Error, SandboxSocialSdk::FailureText);
    EXPECT_FALSE(failed.Token);

    // Choose is not used here, because the sheet's texts have to be read before the tap takes the
    // sheet away.
    journey->App().Project().Get<Services::FacebookService>().Login();
    journey->WaitFor(Sheet + "/Sheet/Accept");
    EXPECT_EQ(journey->Text(Sheet + "/Sheet/Accept"), "CONTINUE AS SUNNY TESTER");
    EXPECT_EQ(journey->Text(Sheet + "/Sheet/Player/Name"), "Sunny Tester");
    // Drops the answers of the cancelled and the failed login, so that the count below covers the
    // accepted one alone.
    answers.clear();
    journey->Wait(0.6f);
    journey->Tap(Sheet + "/Sheet/Accept");
    journey->Step();
    ASSERT_EQ(answers.size(), 1u);
    const auto accepted = answers[0].Ref<SocialLoginResult>();
    ASSERT_TRUE(accepted.Token);
    EXPECT_FALSE(accepted.Error);
    EXPECT_EQ(accepted.Token->UserId, SandboxPlayer{}.Id);
    EXPECT_EQ(GatewayLogin(accepted.Token->UserId, accepted.Token->TokenString), 200);
    // The id is the same as in the line above and only the token differs, so 200 against 401 shows
    // that the gateway checks the token.
    EXPECT_EQ(GatewayLogin(accepted.Token->UserId, "made-up"), 401);

    // Signed in, the next login answers at once, without a sheet.
    journey->App().Project().Get<Services::FacebookService>().Login();
    journey->Step();
    // The answer is an int here, where the sheet's choices gave a SocialLoginResult; a subscriber
    // has to expect both.
    EXPECT_TRUE(answers.back().Is<int>());
    EXPECT_FALSE(journey->Find(Sheet));
}

}  // namespace
}  // namespace Quimbel
