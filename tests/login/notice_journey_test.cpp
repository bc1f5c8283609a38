/*
 * Stops logins in different ways and follows each one to its notice and through the button that
 * leads on. Replies the sandbox does not give by itself come from a client wrapped around its own,
 * which rewrites login replies on their way back; the other causes are set on the sandbox or on
 * the fixture's game server factory. These arrangements outlive a single run, so a test that goes
 * through several causes has to clear them before it sets the next.
 */
#include <fmt/format.h>

#include "app/application.h"
#include "core/dialogs/dialog_manager.h"
#include "platform/net/gameserver/transport.h"
#include "platform/services/system/system_bridge.h"
#include "tests/login/login_fixture.h"

// Each way a login can be stopped ends in its notice, and the notice offers the way on that it has.
namespace Quimbel {
namespace {

// The sandbox's gateway, with its login replies changed on their way back, for the answers it never
// gives by itself: a ban and the update notices.
class PatchedGateway final : public HttpClient {
public:
    explicit PatchedGateway(std::unique_ptr<HttpClient> inner) : _inner(std::move(inner)) {}

    // While this is empty, requests go through unchanged. Otherwise it is given each login reply
    // to alter before the game sees it.
    std::function<void(HttpResponse&)> PatchLogin;

    HttpTransferHandle Send(HttpRequest request) override {
        // Decided before the request is moved into the inner client, since its address can't be
        // relied on afterwards.
        const bool login = PatchLogin && request.Url.find("/login?") != std::string::npos;
        HttpTransferHandle inner = _inner->Send(std::move(request));
        if (!login) return inner;
        // The caller gets a transfer of its own. The inner one completes with the reply as it
        // came, so handing that out would let the game read it unpatched.
        auto outer = std::make_shared<HttpTransfer>();
        outer->Request = inner->Request;
        // The patch is copied when the request is sent, so changing PatchLogin later does not
        // touch a request under way. The captured pointer keeps the outer transfer alive until
        // then.
        inner->OnCompleted([outer, patch = PatchLogin](const Operation& done) {
            outer->Response = static_cast<const HttpTransfer&>(done).Response;
            patch(outer->Response);
            outer->Succeed();
        });
        return outer;
    }
    void Poll() override { _inner->Poll(); }
    void MapHost(const std::string& host, int port) override { _inner->MapHost(host, port); }

private:
    std::unique_ptr<HttpClient> _inner;
};

// A game server that cannot be reached.
class RefusedTransport final : public Net::GameServerTransport {
public:
    void Open(const Net::GameServerEndpoint&, Handlers handlers) override {
        // The refusal is reported from within Open itself, so the connection fails without a frame
        // passing.
        handlers.Opened(false, "Connection refused");
    }
    void Send(std::string) override {}
    void Close() override {}
};

class NoticeJourney : public Testing::LoginTest {
protected:
    NoticeJourney() {
        // The fixture has already made the sandbox's client. It is wrapped here, before any run
        // binds it, and the plain pointer is taken before ownership moves to http, which keeps the
        // wrapper alive.
        auto patched = std::make_unique<PatchedGateway>(std::move(http));
        gateway = patched.get();
        http = std::move(patched);
    }
    // Replaces the status and the whole body of every login reply until PatchLogin is set again,
    // so nothing of the sandbox's own answer remains.
    void Answer(long status, std::string body) {
        gateway->PatchLogin = [status, body](HttpResponse& response) {
            response.Status = status;
            response.Body = body;
        };
    }
    std::string Shown(const std::string& dialog) { return std::string(Testing::DialogRoot) + "/" + dialog; }
    void SignInAsGuest() {
        journey->Tap(std::string(Buttons) + "/GuestButton");
        WaitUntil("the login", [&] { return completions > 0; });
    }

    PatchedGateway* gateway = nullptr;
};

TEST_F(NoticeJourney, EachStoppedLoginEndsInItsNoticeWithItsWayOn) {
    // Arrange runs before the game starts and Check after the way on has been tapped, so Check
    // sees what the button did.
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        const char* Dialog;
        const char* Title;  // of a generic notice, else none
        const char* WayOn;  // the button to tap, from the dialog
        std::function<void()> Check;
    };
    // For a ban and a forced update the way on leaves the game: exactly one address is handed to
    // the system to open.
    const auto opened = [&] { EXPECT_EQ(journey->System().Opened.size(), 1u); };
    // For the others the way on leads back to the login choice, which may take up to 15 seconds.
    const auto choiceBack = [&] { journey->WaitFor(std::string(Buttons) + "/GuestButton", 15); };
    const Case cases[] = {
        {"banned", [&] { Answer(403, R"({"message":"banned"})"); }, "SupportDialog", nullptr, "Panel/Contact",
         opened},
        {"forced update", [&] { Answer(401, R"({"type":"forced_update"})"); }, "ForceUpdateDialog", nullptr,
         "Panel/Update", opened},
        {"maintenance",
         [&] {
             sandbox->SetMaintenance(std::pair<std::string, int>{"Polishing", 600});
         },
         "UnderMaintenanceDialog", nullptr, "Panel/TryAgain", choiceBack},
        {"game server down", [&] { gameServer = [] { return std::make_unique<RefusedTransport>(); }; },
         "GenericDialog", "CONNECTION ERROR", "Panel/PositiveHolder/Positive", choiceBack},
        {"gateway down",
         [&] {
             // Several login requests in a row are dropped, so that a single repeated try does not
             // get through. The script has to run out, because the login after the loop uses the
             // same gateway.
             for (int i = 0; i < 4; ++i)
                 sandbox->ScriptGatewayFault("login", {.What = Sandbox::Fault::Kind::Drop});
         },
         "GenericDialog", "CONNECTION ERROR", "Panel/PositiveHolder/Positive", choiceBack},
    };
    for (const Case& each : cases) {
        NewDevice();
        // Takes back what the previous case arranged. It must come before Arrange, or it would
        // wipe out the new case's own setting.
        gateway->PatchLogin = nullptr;
        sandbox->SetMaintenance(std::nullopt);
        gameServer = nullptr;
        each.Arrange();
        Run(true);
        journey->Tap(std::string(Buttons) + "/GuestButton");
        journey->WaitFor(Shown(each.Dialog) + "/Panel", 20);
        if (each.Title) {
            EXPECT_EQ(journey->Text(Shown(each.Dialog) + "/Panel/Title"), each.Title) << each.Name;
        }
        EXPECT_FALSE(journey->Find("Lobby")) << each.Name;
        journey->Wait(0.7f);
        journey->Tap(Shown(each.Dialog) + "/" + each.WayOn);
        Step(5);
        each.Check();
        // Ends the loop at the first failing case and names it, so that later cases don't run on
        // from a broken state.
        if (HasFailure()) FAIL() << each.Name;
    }
    // The gateway is back after the last one: from the choice, a login goes through.
    journey->Tap(std::string(Buttons) + "/GuestButton");
    // The last case's Run set the counter to zero and its login was dropped, so a value above zero
    // can only come from this tap.
    WaitUntil("the login", [&] { return completions > 0; });
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
}

// The notice stands over a loading view with nothing to press: every way out of it logs out, and each
// login after that may give up on its list again.
TEST_F(NoticeJourney, AMachineListThatFailsSendsEachLoginBackHoweverItsNoticeCloses) {
    Run(true);
    const std::string notice = Shown("GenericDialog");
    for (const std::string way : {"Panel/PositiveHolder/Positive", "Panel/Close", "the back key"}) {
        // Scripted again on each pass, because all three ways are played in one run and every
        // login asks for the list anew.
        sandbox->ScriptGatewayFault("getMachineList", {.What = Sandbox::Fault::Kind::Malformed});
        journey->Tap(std::string(Buttons) + "/GuestButton");
        journey->WaitFor(notice + "/Panel", 20);
        EXPECT_EQ(journey->Text(notice + "/Panel/Title"), "CONNECTION ERROR") << way;
        journey->Wait(0.7f);
        if (way == "the back key")
            journey->Back();
        else
            journey->Tap(notice + "/" + way);
        journey->WaitFor(std::string(Buttons) + "/GuestButton", 15);
        EXPECT_FALSE(journey->Find(notice)) << way;
        if (HasFailure()) FAIL() << way;
    }
}

TEST_F(NoticeJourney, ASoftUpdateIsNotedAndTheLoginGoesOn) {
    // Puts the type in right after the opening brace, so {"a":1} becomes
    // {"type":"soft_update","a":1}. The trailing comma relies on another member following. Status
    // and identity stay as the sandbox sent them, which is why the login can still complete.
    gateway->PatchLogin = [](HttpResponse& response) {
        response.Body.insert(response.Body.find('{') + 1, R"("type":"soft_update",)");
    };
    Run(true);
    SignInAsGuest();
    EXPECT_TRUE(Session().ShowSoftUpdate);
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
}

TEST_F(NoticeJourney, AKickedPlayerReloadsIntoTheSameSession) {
    Run(true);
    SignInAsGuest();
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
    // The lobby is awaited first because the kick comes through the game server, where the player
    // must already be signed in.
    sandbox->Kick(Session().CmsId());
    journey->WaitFor(Shown("KickedDialog") + "/Panel/Reload");
    journey->Wait(0.7f);
    journey->Tap(Shown("KickedDialog") + "/Panel/Reload");
    // The reload stays within the same run, so the counter goes from 1 to 2.
    WaitUntil("the login after the reload", [&] { return completions == 2; });
    // The gateway's login completes before the game server's, so the second is waited for
    // separately.
    WaitUntil("the game server's login", [&] { return Session().IsLoggedInToSmartfox; });
    EXPECT_FALSE(journey->Find(Shown("KickedDialog")));
}

}  // namespace
}  // namespace Quimbel
