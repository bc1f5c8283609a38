#include "core/prefs/player_prefs_helper.h"
#include "tests/login/login_fixture.h"

namespace Quimbel {
namespace {

using SocialLogin = Testing::LoginTest;
const std::string Dialog = std::string(Testing::DialogRoot) + "/GenericDialog";

// Without the social network's SDK the sign-in fails; each way out of its notice offers the choice again.
TEST_F(SocialLogin, AFailedSignInGivesTheChoiceBackHoweverItsNoticeCloses) {
    for (const std::string way : {"Panel/PositiveHolder/Positive", "Panel/Close", "the back key"}) {
        NewDevice();
        Run(true);
        journey->Tap(std::string(Buttons) + "/FacebookButton");
        journey->WaitFor(Dialog + "/Panel");
        EXPECT_EQ(journey->Text(Dialog + "/Panel/Title"), "FACEBOOK LOGIN FAILED");
        EXPECT_EQ(journey->Text(Dialog + "/Panel/Content"),
                  "FacebookLoginResponseCommand - Error Connecting to Facebook");
        EXPECT_TRUE(Analysed("Facebook login failed"));
        EXPECT_FALSE(journey->Shows(std::string(Buttons) + "/GuestButton"));
        journey->Wait(0.7f);
        if (way == "the back key")
            journey->Back();
        else
            journey->Tap(Dialog + "/" + way);
        Step(10);
        EXPECT_FALSE(journey->Find(Dialog)) << way;
        EXPECT_TRUE(journey->Shows(std::string(Buttons) + "/GuestButton")) << way;
        EXPECT_FALSE(PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToFacebook, false));
    }
}

}  // namespace
}  // namespace Quimbel
