/*
 * Opens the email subscription form, types into it as a player would and checks both what it shows
 * and what is sent. The fixture's HTTP client is wrapped in one that records request bodies and
 * passes the requests on, so the game still gets its replies. Tests begin with Open, because the
 * form's parts are found by path and exist only while the form does. Whether an address is
 * accepted is read from the Send button, and whether anything was sent from the recorded bodies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/offers/reward_dialog_data.h"
#include "platform/engine/ui/text_field.h"
#include "store/rewards/email_subscription_dialog.h"
#include "tests/store/store_fixture.h"

namespace Quimbel::Testing {
namespace {

// Hands every request on and keeps the bodies, to see what reached the gateway.
class RecordingHttp final : public HttpClient {
public:
    explicit RecordingHttp(std::unique_ptr<HttpClient> inner) : _inner(std::move(inner)) {}
    HttpTransferHandle Send(HttpRequest request) override {
        // The body is copied before the request is moved on; after the move it could no longer be
        // relied on.
        Bodies.push_back(request.Body);
        return _inner->Send(std::move(request));
    }
    void Poll() override { _inner->Poll(); }
    void MapHost(const std::string& host, int port) override { _inner->MapHost(host, port); }

    std::vector<std::string> Bodies;

private:
    std::unique_ptr<HttpClient> _inner;
};

class EmailFormTest : public StoreTest {
protected:
    static constexpr const char* Form = "DontDestroyOnLoad/DialogManager/Canvas/Tint/EmailSubscriptionDialog";
    static std::string Part(const std::string& name) { return std::string(Form) + "/Panel/" + name; }

    // The base constructor has already made the client, which is wrapped here and put back in the
    // same member. The raw pointer is taken before the move, since ownership then passes to http.
    EmailFormTest() {
        auto recording = std::make_unique<RecordingHttp>(std::move(http));
        recorder = recording.get();
        http = std::move(recording);
    }
    void Open() {
        EnterLobby();
        MakeDialog<EmailSubscriptionDialogData>(Decimal(5000000), "Lucky Lou", "camp-12")->Show();
        WaitUntil("the form", [&] { return journey->Shows(Form); });
        Step(20);
    }
    TextField& Field() { return *journey->Get(Part("Start/Input")).Get<TextField>(); }
    bool SendLive() { return journey->Get(Part("Start/Send")).Get<Button>()->Interactable(); }
    // Adds one for a body that mentions the subscription call and nothing for the rest, so other
    // traffic to the gateway doesn't disturb the count.
    int Subscriptions() const {
        int count = 0;
        for (const auto& body : recorder->Bodies)
            count += body.find("subscribeEmailCampaign") != std::string::npos;
        return count;
    }

    // Not owned: it points into the client held by http and is valid only as long as that client
    // is.
    RecordingHttp* recorder = nullptr;
};

TEST_F(EmailFormTest, ATypedAddressIsSentOnceAndTheFormThanksAndCloses) {
    Open();
    EXPECT_EQ(journey->Text(Part("Start/Input")), "Email Address");
    // The template text is not an address, so the button starts disabled.
    EXPECT_FALSE(SendLive());
    journey->Tap(Part("Start/Input"));
    EXPECT_EQ(Field().Text(), "");
    journey->Type("Lou.Lucky@Example");
    // The address has no ending after the domain yet. Typing ".COM" completes it, and capitals are
    // accepted.
    EXPECT_FALSE(SendLive());
    journey->Type(".COM");
    EXPECT_EQ(journey->Text(Part("Start/Input")), "Lou.Lucky@Example.COM");
    EXPECT_TRUE(SendLive());
    journey->Tap(Part("Start/Send"));
    EXPECT_FALSE(journey->Shows(Part("Start")));
    EXPECT_TRUE(journey->Shows(Part("End")));
    // Called on the dialog directly, because the panel with the button is hidden by now.
    journey->Get(Form).Get<EmailSubscriptionDialog>()->SendEmail();  // a second press sends nothing more
    WaitUntil("the subscription", [&] { return Subscriptions() > 0; });
    // The wait ends as soon as a subscription is recorded, so the newest body is taken to be that
    // one.
    const std::string& body = recorder->Bodies.back();
    // The values are percent-encoded: "@" becomes %40 and the space in the name %20, while the
    // capitals are sent as typed.
    EXPECT_NE(body.find("email=Lou.Lucky%40Example.COM"), std::string::npos) << body;
    EXPECT_NE(body.find("campaignId=camp-12"), std::string::npos) << body;
    EXPECT_NE(body.find("name=Lucky%20Lou"), std::string::npos) << body;
    // 3.2 times 60 makes 192 steps, by which time the form must have closed by itself.
    Step(int(3.2f * 60));
    EXPECT_FALSE(journey->Find(Form));
    EXPECT_EQ(Subscriptions(), 1);
}

TEST_F(EmailFormTest, OnlyAWholeAddressOfBoundedLengthEnablesSending) {
    Open();
    const std::string longLocal(300, 'a');
    // Endings of three and four letters pass, while those of one and six fail. The last address
    // has a valid shape but runs to 312 characters, so only its length can refuse it.
    const struct {
        std::string Text;
        bool Sends;
    } cases[] = {
        {"lou@example.com", true},  {"LOU@EXAMPLE.COM", true},   {"l_o-u.1@mail.example.info", true},
        {"lou@examplecom", false},  {"lou@example.c", false},    {"lou@example.comcom", false},
        {"lou.example.com", false}, {"lou@exa mple.com", false}, {longLocal + "@example.com", false},
    };
    auto* dialog = journey->Get(Form).Get<EmailSubscriptionDialog>();
    for (const auto& c : cases) {
        // The text is passed straight to the validator, since the field would cut the long address
        // short before it could be judged.
        dialog->ValidateEmail(c.Text);
        EXPECT_EQ(SendLive(), c.Sends) << c.Text;
        EXPECT_EQ(dialog->MailOk(), c.Sends) << c.Text;
    }
    // The field itself takes no more than an address can hold.
    journey->Tap(Part("Start/Input"));
    journey->Type(longLocal);
    // 300 characters are typed and the rest is dropped, so this check needs a limit no greater
    // than 300.
    EXPECT_EQ(Field().Text().size(), EmailSubscriptionDialog::MaxAddressLength);
}

TEST_F(EmailFormTest, TheTemplateTextIsClearedOnceAndComesBackOnlyWhenEmpty) {
    Open();
    journey->Tap(Part("Start/Input"));
    EXPECT_TRUE(Field().Focused());
    // Tapping the panel takes the focus from the field, which was left empty, so the template text
    // returns.
    journey->Tap(std::string(Form) + "/Panel");
    EXPECT_FALSE(Field().Focused());
    EXPECT_EQ(Field().Text(), "Email Address");
    journey->Tap(Part("Start/Input"));
    EXPECT_EQ(Field().Text(), "Email Address");  // the second selection keeps it
    // Removes one character from the end, which shows that the text is now edited like any other
    // and not wiped.
    journey->Press(Key::Backspace);
    EXPECT_EQ(Field().Text(), "Email Addres");
    // Sending an address that doesn't match does nothing.
    journey->Get(Form).Get<EmailSubscriptionDialog>()->SendEmail();
    // Gives a request that was sent by mistake time to be recorded before the count is read.
    Step(10);
    EXPECT_TRUE(journey->Shows(Part("Start")));
    EXPECT_EQ(Subscriptions(), 0);
}

}  // namespace
}  // namespace Quimbel::Testing
